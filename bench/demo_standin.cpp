#include "demo_standin.h"

#include "core/auth/mac_os_rest_auth.h"
#include "core/deployment_settings.h"
#include "core/network/active_profile_source.h"
#include "core/network/dio_client.h"

#include <exception>
#include <utility>

namespace zivazivu::bench {
namespace {

standin::StandinSettings settings(int answerDelayMs) {
    standin::StandinSettings settings;
    settings.takeFreePorts();
    settings.seedDir = QStringLiteral(ZIVAZIVU_STANDIN_SEED_DIR);
    settings.answerDelayMs = answerDelayMs;
    return settings;
}

// An unsigned token of the kind the identity emulator issues.
QString demoToken() {
    const auto part = [](const QByteArray& json) {
        return json.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
    };
    // Each part ends with a dot and nothing follows the second, which leaves the signature empty.
    return QString::fromLatin1(part(R"({"alg":"none"})") + '.' +
                               part(R"({"user_id":"u-demo","email":"demo@zivazivu.test"})") + '.');
}

} // namespace

void signInDemo(const QUrl& appServer, const QUrl& aiServer) {
    // Works on a copy, so settings other than the two addresses keep their values.
    DeploymentSettings deployment = DeploymentSettings::instance();
    deployment.appServer = appServer;
    deployment.aiServer = aiServer;
    DeploymentSettings::setInstance(deployment);
    DioClient::reset();
    MacOsRestAuth::store(3600, demoToken());
    ActiveProfileSource::set([] { return std::optional<qint64>(101); });
}

DemoStandin::DemoStandin(const StoreChange& reseed, Serving serving, int answerDelayMs) {
    if (serving == Serving::OnOwnThread) {
        m_thread.setObjectName(QStringLiteral("standin"));
        // The helper's queued calls run on the thread this object lives on, so it moves before the
        // first of them.
        m_serving.moveToThread(&m_thread);
        m_thread.start();
    }
    QUrl app;
    QUrl ai;
    try {
        onServing([&] {
            m_standin = std::make_unique<standin::Standin>(
                settings(answerDelayMs),
                [this](const QByteArray& line) {
                    const std::lock_guard lock(m_answersLock);
                    m_answers.push_back({std::chrono::steady_clock::now(), line});
                },
                [] { return QDateTime::currentDateTimeUtc(); });
            if (reseed)
                reseed(m_standin->store());
            m_standin->start();
            app = m_standin->app().baseUrl();
            ai = m_standin->ai().baseUrl();
        });
    } catch (...) {
        // A constructor that throws gets no destructor call, and a QThread must not be destroyed
        // while running, so the thread is stopped here.
        m_thread.quit();
        m_thread.wait();
        throw;
    }
    signInDemo(app, ai);
}

DemoStandin::~DemoStandin() {
    // The servers go first, while their thread still has an event loop to run the teardown.
    if (m_standin)
        onServing([this] { m_standin.reset(); });
    m_thread.quit();
    m_thread.wait();
}

void DemoStandin::withStore(const StoreChange& change) {
    onServing([&] { change(m_standin->store()); });
}

std::vector<DemoStandin::Answer> DemoStandin::takeAnswers() {
    const std::lock_guard lock(m_answersLock);
    return std::exchange(m_answers, {});
}

void DemoStandin::onServing(const std::function<void()>& work) {
    // Without a running thread, a blocking call to an object on the caller's own thread would
    // deadlock, so the work runs directly.
    if (!m_thread.isRunning()) {
        work();
        return;
    }
    std::exception_ptr failure;
    QMetaObject::invokeMethod(
        &m_serving,
        [&] {
            try {
                work();
            } catch (...) {
                // An exception must not escape into Qt's event loop, so it is carried back and
                // rethrown to the caller.
                failure = std::current_exception();
            }
        },
        Qt::BlockingQueuedConnection);
    if (failure)
        std::rethrow_exception(failure);
}

} // namespace zivazivu::bench
