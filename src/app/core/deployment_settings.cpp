/*
 * Builds the settings in one pass: read() makes a Source over the environment and an optional INI
 * file, asks it for each value by name and throws at the first unusable one. Some values feed
 * later defaults, as the web site's host does for its name and the servers do for the host lists,
 * so the order of the assignments in read() matters. The result is kept in one optional, which
 * instance() fills on first use and setInstance() replaces.
 */
#include "core/deployment_settings.h"

#include "core/url_launcher.h"

#include <QSettings>

#include <optional>

namespace zivazivu {
namespace {

constexpr const char* kFileVariable = "ZIVAZIVU_DEPLOYMENT_FILE";

std::optional<DeploymentSettings>& override() {
    static std::optional<DeploymentSettings> settings;
    return settings;
}

constexpr DeploymentSettings::Fallback kBuildFallback =
#if ZIVAZIVU_STANDIN_DEFAULTS
    DeploymentSettings::Fallback::StandIns;
#else
    DeploymentSettings::Fallback::None;
#endif

// One lookup: the environment, then the file's key of the same name.
class Source {
public:
    Source(const QProcessEnvironment& environment, DeploymentSettings::Fallback fallback)
        : m_environment(environment)
        , m_fallback(fallback) {
        // An unset variable and an empty one both leave m_file without a value, and find() then
        // looks only at the environment.
        const QString file = environment.value(QLatin1String(kFileVariable));
        if (!file.isEmpty())
            m_file.emplace(file, QSettings::IniFormat);
    }

    std::optional<QString> find(const char* name) const {
        const QString key = QString::fromLatin1(name);
        // Presence is asked, not content: a variable set to nothing still counts as found and
        // hides both the file's key and the default.
        if (m_environment.contains(key))
            return m_environment.value(key);
        if (m_file && m_file->contains(key))
            return m_file->value(key).toString();
        return std::nullopt;
    }
    QString text(const char* name, const QString& fallback) const {
        return find(name).value_or(fallback);
    }
    // A stand-in's address, where this build may fall back to one.
    std::optional<QString> standIn(const QString& address) const {
        if (m_fallback == DeploymentSettings::Fallback::StandIns)
            return address;
        return std::nullopt;
    }
    // A server's base address.
    QUrl url(const char* name, const std::optional<QString>& fallback) const {
        // The fallback stands in only for a missing value. One that is set but empty goes on to
        // the address check below, as does the fallback itself.
        const std::optional<QString> value = find(name);
        if (!value && !fallback)
            throw DeploymentError(std::string(name) +
                                  " is not set: name the server's address in "
                                  "the environment or in the file that " +
                                  kFileVariable + " names");
        QUrl base(value.value_or(fallback.value_or(QString())));
        // The message leaves out the user name and password an address may carry, so that they do
        // not reach a log or the screen.
        if (!UrlLauncher::isAllowedBase(base))
            throw DeploymentError(std::string(name) +
                                  " must be an https address, or http to this machine: " +
                                  base.toDisplayString(QUrl::RemoveUserInfo).toStdString());
        return base;
    }
    // "1" or "0".
    bool flag(const char* name, bool fallback) const {
        const std::optional<QString> value = find(name);
        if (!value)
            return fallback;
        // Strict on purpose of the two spellings: "true" or an empty value throws instead of
        // quietly counting as off.
        if (*value != u"1" && *value != u"0")
            throw DeploymentError(std::string(name) + " must be 1 or 0: " + value->toStdString());
        return *value == u"1";
    }
    // A list of hosts, by default those of the servers given.
    QStringList hosts(const char* name, std::initializer_list<QUrl> servers) const {
        // A value that is set replaces the default list whole. "A.test, ,b.test" from the
        // environment gives "a.test" and "b.test"; an empty value gives no hosts at all.
        if (const std::optional<QString> value = find(name)) {
            QStringList hosts;
            for (const QString& host : value->split(u','))
                if (const QString trimmed = host.trimmed().toLower(); !trimmed.isEmpty())
                    hosts.append(trimmed);
            return hosts;
        }
        QStringList hosts;
        for (const QUrl& server : servers)
            if (!hosts.contains(server.host()))
                hosts.append(server.host());
        return hosts;
    }

private:
    // Held by reference: the environment must outlive the Source, as it does in read(), where the
    // Source is a local.
    const QProcessEnvironment& m_environment;
    DeploymentSettings::Fallback m_fallback;
    std::optional<QSettings> m_file;
};

} // namespace

const DeploymentSettings& DeploymentSettings::instance() {
    // When read() throws, nothing has been stored, so the next call reads again.
    if (!override())
        override() = read(QProcessEnvironment::systemEnvironment(), kBuildFallback);
    return *override();
}

void DeploymentSettings::setInstance(DeploymentSettings settings) {
    override() = std::move(settings);
}

DeploymentSettings DeploymentSettings::read(const QProcessEnvironment& environment,
                                            Fallback fallback) {
    const Source source(environment, fallback);
    DeploymentSettings s;
    s.appServer = source.url("ZIVAZIVU_APP_SERVER_URL",
                             source.standIn(QStringLiteral("http://127.0.0.1:8470")));
    s.appServerH2c = source.flag("ZIVAZIVU_APP_SERVER_H2C", false);
    // Needs appServer, read just above. The scheme can only be https or http here, as url() has
    // refused the others.
    if (s.appServerH2c && s.appServer.scheme() != u"http")
        throw DeploymentError("ZIVAZIVU_APP_SERVER_H2C applies only to an http address on this "
                              "machine: over https HTTP/2 is negotiated");
    s.aiServer = source.url("ZIVAZIVU_AI_SERVER_URL",
                            source.standIn(QStringLiteral("http://127.0.0.1:8471")));
    s.platformServer = source.url("ZIVAZIVU_PLATFORM_SERVER_URL",
                                  source.standIn(QStringLiteral("http://127.0.0.1:8472")));
    s.platformClientId =
        source.text("ZIVAZIVU_PLATFORM_CLIENT_ID", QStringLiteral("client_Hq7Tz2LwN9cVb4Xe"));
    s.platformCanonical =
        source.text("ZIVAZIVU_PLATFORM_CANONICAL_URL", QStringLiteral("https://zivazivu.test"));
    s.atcSystem = source.text("ZIVAZIVU_ATC_SYSTEM", QStringLiteral("http://www.whocc.no/atc"));
    s.liveSync = source.url("ZIVAZIVU_LIVE_SYNC_URL",
                            source.standIn(QStringLiteral("http://127.0.0.1:8473")));
    s.liveSyncProject = source.text("ZIVAZIVU_LIVE_SYNC_PROJECT", QStringLiteral("demo-zivazivu"));
    s.webSite = source.url("ZIVAZIVU_WEB_SITE_URL",
                           source.standIn(QStringLiteral("http://127.0.0.1:8476")));
    // The host without its port, taken from the address read on the line before.
    s.webSiteName = source.text("ZIVAZIVU_WEB_SITE_NAME", s.webSite.host());
    s.mapsWeb = source.url("ZIVAZIVU_MAPS_URL", QStringLiteral("https://maps.apple.com"));
    // Looked up with find(), so this base is not checked by itself; the two addresses made from it
    // are checked in url().
    std::optional<QString> identity = source.find("ZIVAZIVU_IDENTITY_URL");
    if (!identity)
        identity = source.standIn(QStringLiteral("http://127.0.0.1:9099"));
    const auto under = [&identity](const char* path) {
        return identity ? std::optional(*identity + QLatin1String(path)) : std::nullopt;
    };
    s.identityToolkit =
        source.url("ZIVAZIVU_IDENTITY_TOOLKIT_URL", under("/identitytoolkit.googleapis.com"));
    s.secureToken = source.url("ZIVAZIVU_SECURE_TOKEN_URL", under("/securetoken.googleapis.com"));
    s.webApiKey = source.text("ZIVAZIVU_WEB_API_KEY", QStringLiteral("standin-web-api-key"));
    s.googleAuthorize =
        source.url("ZIVAZIVU_GOOGLE_AUTHORIZE_URL",
                   source.standIn(QStringLiteral("http://127.0.0.1:8477/o/oauth2/v2/auth")));
    s.googleToken = source.url("ZIVAZIVU_GOOGLE_TOKEN_URL",
                               source.standIn(QStringLiteral("http://127.0.0.1:8477/token")));
    s.googleClientId = source.text("ZIVAZIVU_GOOGLE_CLIENT_ID",
                                   QStringLiteral("standin-desktop.apps.googleusercontent.com"));
    s.bundleIdentifier =
        source.text("ZIVAZIVU_BUNDLE_IDENTIFIER", QStringLiteral("com.zivazivu.tamsel"));
    // The lists come last because their defaults are the hosts of servers assigned above.
    s.platformHosts = source.hosts("ZIVAZIVU_PLATFORM_HOSTS", {s.platformServer});
    s.checkoutHosts = source.hosts("ZIVAZIVU_CHECKOUT_HOSTS", {s.appServer, s.webSite});
    s.shareLinkHosts = source.hosts("ZIVAZIVU_SHARE_LINK_HOSTS", {s.appServer, s.webSite});
    return s;
}

QUrl joinUrl(const QUrl& base, const QString& path) {
    QString basePath = base.path(QUrl::FullyEncoded);
    while (basePath.endsWith(u'/'))
        basePath.chop(1);
    QUrl joined = base;
    // Tolerant: a segment the caller percent-encoded stays one segment.
    joined.setPath(basePath + (path.startsWith(u'/') ? path : u'/' + path), QUrl::TolerantMode);
    return joined;
}

} // namespace zivazivu
