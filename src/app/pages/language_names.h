// The names the settings page's language row gives languages.
#pragma once

#include <QString>

namespace zivazivu {

// The name of one of fifteen codes; any other code upper-cased ("TR").
QString settingsLanguageName(const QString& code);

} // namespace zivazivu
