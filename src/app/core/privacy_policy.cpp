/*
 * Builds the address of the privacy page for a language and opens it. The code is brought to
 * QLocale's form, looked up in a fixed table, and the page found is appended to the deployment's
 * web site address.
 */
#include "core/privacy_policy.h"

#include "core/deployment_settings.h"
#include "core/url_launcher.h"

#include <QHash>
#include <QLocale>

namespace zivazivu {
namespace {

// A code as its locale names it, so that deprecated ones ("mo") find theirs.
QString normalized(const QString& languageCode) {
    const QLocale locale(languageCode);
    // A code QLocale does not know becomes the C locale; the caller's own code is then kept, in
    // lower case.
    if (locale.language() == QLocale::C)
        return languageCode.toLower();
    return QLocale::languageToCode(locale.language());
}

} // namespace

QUrl privacyPolicyUri(const QString& languageCode) {
    static const QHash<QString, QString> paths{
        {QStringLiteral("ro"), QStringLiteral("/confidentialitate")},
        {QStringLiteral("en"), QStringLiteral("/en/privacy")},
        {QStringLiteral("es"), QStringLiteral("/es/privacidad")},
        {QStringLiteral("it"), QStringLiteral("/it/privacy")},
        {QStringLiteral("fr"), QStringLiteral("/fr/confidentialite")},
        {QStringLiteral("de"), QStringLiteral("/de/datenschutz")},
        {QStringLiteral("ru"), QStringLiteral("/ru/privacy")},
        {QStringLiteral("tr"), QStringLiteral("/tr/gizlilik")},
        {QStringLiteral("pl"), QStringLiteral("/pl/prywatnosc")},
        {QStringLiteral("zh"), QStringLiteral("/zh/privacy")},
    };
    QString base = DeploymentSettings::instance().webSite.toString();
    // The pages start with a slash, so a base ending in one would otherwise give "//en/privacy".
    while (base.endsWith(u'/'))
        base.chop(1);
    return QUrl(base + paths.value(normalized(languageCode), QStringLiteral("/en/privacy")));
}

bool openPrivacyPolicy() {
    // A locale name such as "de_AT" is cut at the underscore to "de".
    return UrlLauncher::open(privacyPolicyUri(QLocale().name().section(u'_', 0, 0)));
}

} // namespace zivazivu
