// Where this installation's servers are and how it introduces itself to
// them. Each value comes from the environment, else from the settings file
// named by ZIVAZIVU_DEPLOYMENT_FILE, else from the default. A server's
// address defaults to the local stand-in's only in the builds the tests and
// the demo run from; elsewhere a server left unnamed stops the start. A
// server's base address must be https, or http to this machine: nothing
// else receives the user's identity.
#pragma once

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <stdexcept>

namespace zivazivu {

// A setting that cannot be used; the message names it.
class DeploymentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct DeploymentSettings {
    QUrl appServer; // ZIVAZIVU_APP_SERVER_URL
    // ZIVAZIVU_APP_SERVER_H2C ("1", or "0" by default): the app server,
    // plain http on this machine, speaks HTTP/2 from the first byte, as the
    // stand-in does. Over https HTTP/2 is negotiated and the setting is
    // refused.
    bool appServerH2c = false;
    QUrl aiServer; // ZIVAZIVU_AI_SERVER_URL
    QUrl webSite;  // ZIVAZIVU_WEB_SITE_URL
    // ZIVAZIVU_WEB_SITE_NAME: the site as the pages and the report name it to
    // their readers; the site's host unless named (a local stand-in is not)
    QString webSiteName;
    QUrl mapsWeb;             // ZIVAZIVU_MAPS_URL: the public maps search, queried with "q"
    QUrl platformServer;      // ZIVAZIVU_PLATFORM_SERVER_URL: the default platform server
    QString platformClientId; // ZIVAZIVU_PLATFORM_CLIENT_ID: the platform's public client id
    // ZIVAZIVU_PLATFORM_CANONICAL_URL: the makers' origin in extension urls
    QString platformCanonical;
    QString atcSystem;       // ZIVAZIVU_ATC_SYSTEM: the WHO ATC code system
    QUrl liveSync;           // ZIVAZIVU_LIVE_SYNC_URL: the document database's REST base
    QString liveSyncProject; // ZIVAZIVU_LIVE_SYNC_PROJECT
    // ZIVAZIVU_IDENTITY_URL: the identity emulator's base, under which both
    // REST APIs live; the two below follow it unless set themselves.
    QUrl identityToolkit;   // ZIVAZIVU_IDENTITY_TOOLKIT_URL
    QUrl secureToken;       // ZIVAZIVU_SECURE_TOKEN_URL
    QString webApiKey;      // ZIVAZIVU_WEB_API_KEY
    QUrl googleAuthorize;   // ZIVAZIVU_GOOGLE_AUTHORIZE_URL
    QUrl googleToken;       // ZIVAZIVU_GOOGLE_TOKEN_URL
    QString googleClientId; // ZIVAZIVU_GOOGLE_CLIENT_ID
    // ZIVAZIVU_BUNDLE_IDENTIFIER: also the keychain access group.
    QString bundleIdentifier;
    // The hosts an answer may send the user to or their identity to, each a
    // comma-separated list; by default the hosts of the servers named above.
    QStringList platformHosts;  // ZIVAZIVU_PLATFORM_HOSTS: a profile's platform server
    QStringList checkoutHosts;  // ZIVAZIVU_CHECKOUT_HOSTS: a donation's payment page
    QStringList shareLinkHosts; // ZIVAZIVU_SHARE_LINK_HOSTS: the record's links for a doctor

    // What a server that no setting names points at.
    enum class Fallback { None, StandIns };

    // The process-wide settings, read on first use; throws DeploymentError
    // like read().
    static const DeploymentSettings& instance();
    // Test seam: later calls of instance() give these.
    static void setInstance(DeploymentSettings settings);

    // Throws DeploymentError for a server address that is neither https nor
    // http to this machine, or that is missing with no fallback, and for
    // ZIVAZIVU_APP_SERVER_H2C on with an https app server or neither "1"
    // nor "0".
    static DeploymentSettings read(const QProcessEnvironment& environment, Fallback fallback);
};

// base with path appended, keeping any path the base already has
// ("http://h:1/api" + "/auth/me"); a missing leading "/" is added.
QUrl joinUrl(const QUrl& base, const QString& path);

} // namespace zivazivu
