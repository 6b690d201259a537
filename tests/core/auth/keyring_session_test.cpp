// The e-mail session in the desktop's own keyring (gnome-keyring on a private
// session bus, its files in a temporary folder), across restarts of the
// application and of the keyring, with a renewed session written over the
// kept one at each start.
#include "core/auth/firebase_auth_service.h"
#include "core/secure_store.h"

#include "support/fake_deployment.h"
#include "support/sync_wait.h"

#include <QCoreApplication>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using namespace zivazivu;
using namespace zivazivu::testing;

namespace {

const QString kSecureToken = QStringLiteral("/securetoken.googleapis.com/v1/token");

// A session bus of its own and an unlocked keyring on it, restartable.
class PrivateKeyring {
public:
    PrivateKeyring() {
        m_environment.insert(QStringLiteral("XDG_DATA_HOME"), m_home.filePath("data"));
        m_environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_home.filePath("runtime"));
        m_environment.insert(QStringLiteral("XDG_CONFIG_HOME"), m_home.filePath("config"));
        QDir(m_home.path()).mkpath(QStringLiteral("data/keyrings"));
        QDir(m_home.path()).mkpath(QStringLiteral("runtime"));
        QFile::setPermissions(m_home.filePath("runtime"),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        m_bus.setProcessEnvironment(m_environment);
        m_bus.start(QStringLiteral("dbus-daemon"),
                    {QStringLiteral("--session"), QStringLiteral("--nofork"),
                     QStringLiteral("--print-address")});
        if (!m_bus.waitForReadyRead(5000))
            return;
        m_address = QString::fromUtf8(m_bus.readLine()).trimmed();
        m_environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), m_address);
    }
    ~PrivateKeyring() {
        stop();
        m_bus.terminate();
        m_bus.waitForFinished(5000);
    }

    bool started() const { return !m_address.isEmpty(); }
    const QProcessEnvironment& environment() const { return m_environment; }

    // Starts the keyring and waits until it owns its name on the bus.
    bool start() {
        m_keyring.setProcessEnvironment(m_environment);
        m_keyring.start(QStringLiteral("gnome-keyring-daemon"),
                        {QStringLiteral("--foreground"), QStringLiteral("--unlock"),
                         QStringLiteral("--components=secrets")});
        if (!m_keyring.waitForStarted(5000))
            return false;
        m_keyring.write("zivazivu-test");
        m_keyring.closeWriteChannel();
        return QTest::qWaitFor([this] { return ownsName(); }, 10000);
    }
    void stop() {
        if (m_keyring.state() == QProcess::NotRunning)
            return;
        m_keyring.terminate();
        m_keyring.waitForFinished(5000);
    }

private:
    bool ownsName() {
        QProcess ask;
        ask.setProcessEnvironment(m_environment);
        ask.start(QStringLiteral("dbus-send"),
                  {QStringLiteral("--session"), QStringLiteral("--print-reply"),
                   QStringLiteral("--dest=org.freedesktop.DBus"),
                   QStringLiteral("/org/freedesktop/DBus"),
                   QStringLiteral("org.freedesktop.DBus.NameHasOwner"),
                   QStringLiteral("string:org.freedesktop.secrets")});
        ask.waitForFinished(5000);
        return ask.readAllStandardOutput().contains("boolean true");
    }

    QTemporaryDir m_home;
    QProcessEnvironment m_environment = QProcessEnvironment::systemEnvironment();
    QProcess m_bus;
    QProcess m_keyring;
    QString m_address;
};

// One start of the application, run by the test below in a process of its
// own: the session it finds (none at the first), then a renewal written over
// the kept session.
TEST(KeyringSessionRun, DISABLED_OneStartOfTheApplication) {
    const int run = qEnvironmentVariableIntValue("ZIVAZIVU_KEYRING_RUN");
    if (run <= 0)
        GTEST_SKIP() << "one start of KeyringSession's, run by it alone";
    FakeDeployment deployment;
    SecureStore::install(
        std::make_unique<KeychainSecureStore>(QStringLiteral("com.zivazivu.test")));
    FirebaseAuthService& auth = FirebaseAuthService::instance();
    const std::string idToken = FakeDeployment::idToken("u1", "ana@zivazivu.test").toStdString();
    syncWait(auth.restoreSession());
    if (run == 1) {
        ASSERT_FALSE(auth.currentUid());
        deployment.server.setReply(
            "POST", "/identitytoolkit.googleapis.com/v1/accounts:signInWithPassword",
            jsonReply(200, R"({"idToken":")" + idToken +
                               R"(","refreshToken":"r1","expiresIn":"3600","localId":"u1",)"
                               R"("email":"ana@zivazivu.test"})"));
        syncWait(
            auth.signInWithEmail(QStringLiteral("ana@zivazivu.test"), QStringLiteral("parola")));
    }
    ASSERT_EQ(auth.currentUid(), u"u1") << "start " << run << " met the login page";

    // A refused request renews the token; the renewed session is written over
    // the kept one.
    const std::string renewed = "r" + std::to_string(run + 1);
    deployment.server.setReply("POST", kSecureToken,
                               jsonReply(200, R"({"id_token":")" + idToken +
                                                  R"(","refresh_token":")" + renewed +
                                                  R"(","expires_in":"3600","user_id":"u1"})"));
    ASSERT_TRUE(syncWait(auth.getAccessToken(true)));
    const QByteArray sent = deployment.server.requestsTo("POST", kSecureToken).back().body;
    EXPECT_TRUE(sent.endsWith(QByteArray::fromStdString("refresh_token=r" + std::to_string(run))))
        << sent.toStdString();
}

// The application and the keyring both stop and start again four times, as
// in the demo; each start finds the session the one before renewed.
TEST(KeyringSession, AnEmailSessionRenewedAndWrittenAgainSurvivesEveryRestart) {
    for (const char* program : {"dbus-daemon", "dbus-send", "gnome-keyring-daemon"}) {
        if (QStandardPaths::findExecutable(QString::fromLatin1(program)).isEmpty())
            GTEST_SKIP() << program << " is not installed";
    }
    PrivateKeyring keyring;
    ASSERT_TRUE(keyring.started());
    for (int run = 1; run <= 4; ++run) {
        ASSERT_TRUE(keyring.start()) << run;
        QProcess start;
        QProcessEnvironment environment = keyring.environment();
        environment.insert(QStringLiteral("ZIVAZIVU_KEYRING_RUN"), QString::number(run));
        start.setProcessEnvironment(environment);
        start.setProcessChannelMode(QProcess::MergedChannels);
        start.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("--gtest_filter=KeyringSessionRun.*"),
                     QStringLiteral("--gtest_also_run_disabled_tests")});
        ASSERT_TRUE(start.waitForFinished(60000)) << run;
        const QByteArray output = start.readAll();
        EXPECT_EQ(start.exitCode(), 0) << "start " << run << ":\n" << output.toStdString();
        EXPECT_TRUE(output.contains("[  PASSED  ] 1 test.")) << output.toStdString();
        keyring.stop();
    }
}

} // namespace
