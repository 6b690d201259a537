// The privacy notice on the product's web site, one page per language.
#pragma once

#include <QString>
#include <QUrl>

namespace zivazivu {

// The web site's address followed by the page of `languageCode`; languages
// without a page of their own get the English one.
QUrl privacyPolicyUri(const QString& languageCode);
// Opens the page of the interface's current language in the browser.
bool openPrivacyPolicy();

} // namespace zivazivu
