// Where this installation's servers are and how it introduces itself to
// them. Each value comes from the environment, else from the settings file
// named by ZIVAZIVU_DEPLOYMENT_FILE, else from the default, which points at
// the local stand-in servers.
#pragma once

#include <QProcessEnvironment>
#include <QString>
#include <QUrl>

namespace zivazivu {

struct DeploymentSettings {
    QUrl appServer;          // ZIVAZIVU_APP_SERVER_URL
    QUrl aiServer;           // ZIVAZIVU_AI_SERVER_URL
    QUrl webSite;            // ZIVAZIVU_WEB_SITE_URL
    QUrl platformServer;     // ZIVAZIVU_PLATFORM_SERVER_URL: the default platform server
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

    // The process-wide settings, read on first use.
    static const DeploymentSettings& instance();
    // Test seam: later calls of instance() give these.
    static void setInstance(DeploymentSettings settings);

    static DeploymentSettings read(const QProcessEnvironment& environment);
};

// base with path appended, keeping any path the base already has
// ("http://h:1/api" + "/auth/me"); a missing leading "/" is added.
QUrl joinUrl(const QUrl& base, const QString& path);

} // namespace zivazivu
