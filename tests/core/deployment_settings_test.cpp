#include "core/deployment_settings.h"
#include "core/network/dio_client.h"

#include <QTemporaryFile>

#include <gtest/gtest.h>

using namespace zivazivu;
using namespace Qt::StringLiterals;

namespace {

TEST(DeploymentSettings, TheEnvironmentWinsOverTheFileWhichWinsOverTheStandIn) {
    QTemporaryFile file;
    ASSERT_TRUE(file.open());
    file.write("ZIVAZIVU_APP_SERVER_URL=https://app.file.test\nZIVAZIVU_WEB_API_KEY=file-key\n");
    file.close();
    QProcessEnvironment environment;
    environment.insert(QStringLiteral("ZIVAZIVU_DEPLOYMENT_FILE"), file.fileName());
    environment.insert(QStringLiteral("ZIVAZIVU_WEB_API_KEY"), QStringLiteral("env-key"));
    environment.insert(QStringLiteral("ZIVAZIVU_IDENTITY_URL"),
                       QStringLiteral("http://127.0.0.1:9999"));
    const DeploymentSettings settings =
        DeploymentSettings::read(environment, DeploymentSettings::Fallback::StandIns);
    EXPECT_EQ(settings.appServer, QUrl("https://app.file.test"));
    EXPECT_EQ(settings.webApiKey, "env-key");
    EXPECT_EQ(settings.aiServer, QUrl("http://127.0.0.1:8471"));
    EXPECT_EQ(settings.identityToolkit,
              QUrl("http://127.0.0.1:9999/identitytoolkit.googleapis.com"));
    EXPECT_EQ(settings.secureToken, QUrl("http://127.0.0.1:9999/securetoken.googleapis.com"));
}

TEST(DeploymentSettings, AServerAddressIsHttpsOrThisMachine) {
    const auto readWith = [](const char* name, const char* value) {
        QProcessEnvironment environment;
        environment.insert(QString::fromLatin1(name), QString::fromLatin1(value));
        return DeploymentSettings::read(environment, DeploymentSettings::Fallback::StandIns);
    };
    for (const char* accepted : {"https://app.zivazivu.test", "http://127.0.0.1:8470",
                                 "http://localhost:1", "http://[::1]:8"})
        EXPECT_EQ(readWith("ZIVAZIVU_APP_SERVER_URL", accepted).appServer, QUrl(accepted));
    for (const char* name :
         {"ZIVAZIVU_APP_SERVER_URL", "ZIVAZIVU_AI_SERVER_URL", "ZIVAZIVU_PLATFORM_SERVER_URL",
          "ZIVAZIVU_LIVE_SYNC_URL", "ZIVAZIVU_WEB_SITE_URL", "ZIVAZIVU_IDENTITY_URL",
          "ZIVAZIVU_SECURE_TOKEN_URL", "ZIVAZIVU_GOOGLE_TOKEN_URL"}) {
        for (const char* refused : {"http://app.zivazivu.test", "http://10.0.0.1:8470",
                                    "ftp://127.0.0.1", "https://u:secret@h.test", "not a url"}) {
            try {
                readWith(name, refused);
                ADD_FAILURE() << name << "=" << refused << " was accepted";
            } catch (const DeploymentError& error) {
                const std::string message = error.what();
                EXPECT_NE(message.find(name == std::string("ZIVAZIVU_IDENTITY_URL")
                                           ? "ZIVAZIVU_IDENTITY_TOOLKIT_URL"
                                           : name),
                          std::string::npos)
                    << message;
                EXPECT_EQ(message.find("secret"), std::string::npos) << message;
            }
        }
    }
}

// Every server named, as a deployment without the stand-ins names them.
QProcessEnvironment allServersNamed() {
    QProcessEnvironment environment;
    for (const char* name :
         {"ZIVAZIVU_APP_SERVER_URL", "ZIVAZIVU_AI_SERVER_URL", "ZIVAZIVU_PLATFORM_SERVER_URL",
          "ZIVAZIVU_LIVE_SYNC_URL", "ZIVAZIVU_WEB_SITE_URL", "ZIVAZIVU_IDENTITY_TOOLKIT_URL",
          "ZIVAZIVU_SECURE_TOKEN_URL", "ZIVAZIVU_GOOGLE_AUTHORIZE_URL",
          "ZIVAZIVU_GOOGLE_TOKEN_URL"})
        environment.insert(QString::fromLatin1(name),
                           u"https://"_s + QString::fromLatin1(name).toLower() + u".test"_s);
    return environment;
}

TEST(DeploymentSettings, WithoutStandInsAServerNoSettingNamesStopsTheStartByName) {
    const QProcessEnvironment named = allServersNamed();
    const DeploymentSettings settings =
        DeploymentSettings::read(named, DeploymentSettings::Fallback::None);
    EXPECT_EQ(settings.appServer, QUrl("https://zivazivu_app_server_url.test"));
    EXPECT_EQ(settings.mapsWeb, QUrl("https://maps.apple.com"));
    for (const QString& name : named.keys()) {
        QProcessEnvironment missing = named;
        missing.remove(name);
        try {
            DeploymentSettings::read(missing, DeploymentSettings::Fallback::None);
            ADD_FAILURE() << name.toStdString() << " was not missed";
        } catch (const DeploymentError& error) {
            EXPECT_EQ(QString::fromUtf8(error.what()).section(u' ', 0, 0), name);
            // The stand-ins fill in the same gap.
            EXPECT_NO_THROW(
                DeploymentSettings::read(missing, DeploymentSettings::Fallback::StandIns));
        }
    }
    QProcessEnvironment identity = named;
    identity.remove(u"ZIVAZIVU_IDENTITY_TOOLKIT_URL"_s);
    identity.remove(u"ZIVAZIVU_SECURE_TOKEN_URL"_s);
    identity.insert(u"ZIVAZIVU_IDENTITY_URL"_s, u"https://identity.test"_s);
    EXPECT_EQ(DeploymentSettings::read(identity, DeploymentSettings::Fallback::None).secureToken,
              QUrl("https://identity.test/securetoken.googleapis.com"));
}

TEST(DeploymentSettings, TheAppServerSpeaksHttp2FromTheFirstByteOnlyWhenPlainOnThisMachine) {
    struct Case {
        const char* address; // none: the stand-in's
        const char* h2c;     // none: not set
        bool expected;
    };
    for (const Case& c :
         {Case{nullptr, nullptr, false}, Case{nullptr, "1", true}, Case{nullptr, "0", false},
          Case{"http://127.0.0.1:9000", nullptr, false}, Case{"http://127.0.0.1:9000", "1", true},
          Case{"https://app.zivazivu.test", nullptr, false},
          Case{"https://app.zivazivu.test", "0", false}}) {
        SCOPED_TRACE(std::string(c.address ? c.address : "-") + " " + (c.h2c ? c.h2c : "-"));
        QProcessEnvironment environment;
        if (c.address)
            environment.insert(u"ZIVAZIVU_APP_SERVER_URL"_s, QString::fromLatin1(c.address));
        if (c.h2c)
            environment.insert(u"ZIVAZIVU_APP_SERVER_H2C"_s, QString::fromLatin1(c.h2c));
        EXPECT_EQ(DeploymentSettings::read(environment, DeploymentSettings::Fallback::StandIns)
                      .appServerH2c,
                  c.expected);
    }
    EXPECT_FALSE(DeploymentSettings::read(allServersNamed(), DeploymentSettings::Fallback::None)
                     .appServerH2c);
    for (const char* value : {"1", "yes"}) {
        QProcessEnvironment environment = allServersNamed();
        environment.insert(u"ZIVAZIVU_APP_SERVER_H2C"_s, QString::fromLatin1(value));
        try {
            DeploymentSettings::read(environment, DeploymentSettings::Fallback::None);
            ADD_FAILURE() << value << " was accepted over https";
        } catch (const DeploymentError& error) {
            EXPECT_EQ(QString::fromUtf8(error.what()).section(u' ', 0, 0),
                      u"ZIVAZIVU_APP_SERVER_H2C"_s);
        }
    }
}

TEST(DeploymentSettings, AllowedHostsAreListedOrTheServersOwn) {
    QProcessEnvironment environment = allServersNamed();
    environment.insert(u"ZIVAZIVU_CHECKOUT_HOSTS"_s, u" Pay.Example.org, ,checkout.test "_s);
    const DeploymentSettings settings =
        DeploymentSettings::read(environment, DeploymentSettings::Fallback::None);
    EXPECT_EQ(settings.checkoutHosts, QStringList({u"pay.example.org"_s, u"checkout.test"_s}));
    EXPECT_EQ(settings.platformHosts, QStringList{u"zivazivu_platform_server_url.test"_s});
    EXPECT_EQ(settings.shareLinkHosts,
              QStringList({u"zivazivu_app_server_url.test"_s, u"zivazivu_web_site_url.test"_s}));
    const DeploymentSettings standIns =
        DeploymentSettings::read({}, DeploymentSettings::Fallback::StandIns);
    EXPECT_EQ(standIns.shareLinkHosts, QStringList{u"127.0.0.1"_s});
}

// The site is named to readers by its host, or by the name a deployment on
// a local address gives it.
TEST(DeploymentSettings, TheWebSitesNameIsItsHostUnlessNamed) {
    QProcessEnvironment environment = allServersNamed();
    EXPECT_EQ(DeploymentSettings::read(environment, DeploymentSettings::Fallback::None).webSiteName,
              u"zivazivu_web_site_url.test"_s);
    environment.insert(u"ZIVAZIVU_WEB_SITE_URL"_s, u"http://127.0.0.1:8476"_s);
    environment.insert(u"ZIVAZIVU_WEB_SITE_NAME"_s, u"zivazivu.test"_s);
    const DeploymentSettings named =
        DeploymentSettings::read(environment, DeploymentSettings::Fallback::None);
    EXPECT_EQ(named.webSiteName, u"zivazivu.test"_s);
    EXPECT_EQ(named.webSite, QUrl(u"http://127.0.0.1:8476"_s)) << "the address stays";
}

TEST(DeploymentSettings, JoinsPathsToABaseWithOrWithoutItsOwnPath) {
    EXPECT_EQ(joinUrl(QUrl("https://h.test/api/"), "/auth/me"), QUrl("https://h.test/api/auth/me"));
    EXPECT_EQ(joinUrl(QUrl("https://h.test"), "ai/chat/stream"),
              QUrl("https://h.test/ai/chat/stream"));
    EXPECT_EQ(joinUrl(QUrl("https://h.test"), "/a/x%2Fy").toEncoded(), "https://h.test/a/x%2Fy");
    DeploymentSettings settings =
        DeploymentSettings::read(QProcessEnvironment(), DeploymentSettings::Fallback::StandIns);
    settings.aiServer = QUrl("https://ai.test/v2");
    DeploymentSettings::setInstance(settings);
    EXPECT_EQ(NetworkConfig::ai(), QUrl("https://ai.test/v2/ai/chat/stream"));
    DeploymentSettings::setInstance(
        DeploymentSettings::read(QProcessEnvironment(), DeploymentSettings::Fallback::StandIns));
}

} // namespace
