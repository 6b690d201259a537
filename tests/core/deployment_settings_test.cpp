#include "core/deployment_settings.h"
#include "core/network/dio_client.h"

#include <QTemporaryFile>

#include <gtest/gtest.h>

using namespace zivazivu;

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
    const DeploymentSettings settings = DeploymentSettings::read(environment);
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
        return DeploymentSettings::read(environment);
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

TEST(DeploymentSettings, JoinsPathsToABaseWithOrWithoutItsOwnPath) {
    EXPECT_EQ(joinUrl(QUrl("https://h.test/api/"), "/auth/me"), QUrl("https://h.test/api/auth/me"));
    EXPECT_EQ(joinUrl(QUrl("https://h.test"), "ai/chat/stream"),
              QUrl("https://h.test/ai/chat/stream"));
    EXPECT_EQ(joinUrl(QUrl("https://h.test"), "/a/x%2Fy").toEncoded(), "https://h.test/a/x%2Fy");
    DeploymentSettings settings = DeploymentSettings::read(QProcessEnvironment());
    settings.aiServer = QUrl("https://ai.test/v2");
    DeploymentSettings::setInstance(settings);
    EXPECT_EQ(NetworkConfig::ai(), QUrl("https://ai.test/v2/ai/chat/stream"));
    DeploymentSettings::setInstance(DeploymentSettings::read(QProcessEnvironment()));
}

} // namespace
