#include "core/desktop_location_permission.h"

#include "core/method_channel.h"
#include "core/plugin_registry.h"
#include "core/typed_settings_format.h"
#include "support/sync_wait.h"

#include <QGeoPositionInfoSource>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

using namespace zivazivu;
using zivazivu::testing::syncWait;
using Status = LocationPermission::Status;

namespace {

// A location service that answers a position request the way it is told,
// on the next turn of the event loop as a real one would.
class ScriptedSource final : public QGeoPositionInfoSource {
public:
    ScriptedSource(std::function<void(ScriptedSource&)> answer, int& requestedTimeout,
                   QObject* parent)
        : QGeoPositionInfoSource(parent)
        , m_answer(std::move(answer))
        , m_requestedTimeout(requestedTimeout) {}

    // What the service holds before anything is asked.
    QGeoPositionInfo lastKnown;
    Error held = NoError;

    QGeoPositionInfo lastKnownPosition(bool) const override { return lastKnown; }
    PositioningMethods supportedPositioningMethods() const override {
        return AllPositioningMethods;
    }
    int minimumUpdateInterval() const override { return 0; }
    Error error() const override { return held; }
    void startUpdates() override {}
    void stopUpdates() override {}
    void requestUpdate(int timeout) override {
        m_requestedTimeout = timeout;
        QTimer::singleShot(0, this, [this] { m_answer(*this); });
    }

private:
    std::function<void(ScriptedSource&)> m_answer;
    int& m_requestedTimeout;
};

using Answer = std::function<void(ScriptedSource&)>;

Answer errorAnswer(QGeoPositionInfoSource::Error error) {
    return [error](ScriptedSource& source) { Q_EMIT source.errorOccurred(error); };
}

// A position is a grant; a refused access is a denial; a service that is
// gone, that has no position to give or that is missing cannot tell. Each
// answer stands for the run, and asking again does not ask the service.
TEST(DesktopLocationPermission, TheServicesAnswerDecidesOnceARun) {
    const struct {
        const char* name;
        std::optional<Answer> answer;
        Status status;
    } cases[] = {
        {"position",
         [](ScriptedSource& source) {
             Q_EMIT source.positionUpdated(
                 QGeoPositionInfo(QGeoCoordinate(44.43, 26.1), QDateTime::currentDateTimeUtc()));
             Q_EMIT source.errorOccurred(QGeoPositionInfoSource::AccessError);
         },
         Status::WhileInUse},
        {"access", errorAnswer(QGeoPositionInfoSource::AccessError), Status::Denied},
        {"closed", errorAnswer(QGeoPositionInfoSource::ClosedError), Status::Unknown},
        {"time-out", errorAnswer(QGeoPositionInfoSource::UpdateTimeoutError), Status::Unknown},
        {"no service", std::nullopt, Status::Unknown},
    };
    for (const auto& c : cases) {
        int sources = 0;
        int timeout = -1;
        DesktopLocationPermission permission([&](QObject* parent) -> QGeoPositionInfoSource* {
            ++sources;
            if (!c.answer)
                return nullptr;
            return new ScriptedSource(*c.answer, timeout, parent);
        });
        EXPECT_EQ(syncWait(permission.check()), Status::Denied) << c.name;
        EXPECT_EQ(syncWait(permission.request()), c.status) << c.name;
        EXPECT_EQ(syncWait(permission.request()), c.status) << c.name;
        EXPECT_EQ(syncWait(permission.check()), c.status) << c.name;
        // One look before this run asked, one request; nothing after.
        EXPECT_EQ(sources, 2) << c.name;
        if (c.answer) {
            EXPECT_EQ(timeout, 60'000) << c.name;
        }
    }
}

// Before this run asks, the service's own state tells: a position it gave
// this user before is a grant, a refusal it holds a denial; neither asks it
// for a position.
TEST(DesktopLocationPermission, TheServiceTellsAGrantGivenBeforeWithoutBeingAsked) {
    const QGeoPositionInfo known(QGeoCoordinate(44.43, 26.1), QDateTime::currentDateTimeUtc());
    const struct {
        const char* name;
        bool service;
        QGeoPositionInfo lastKnown;
        QGeoPositionInfoSource::Error held;
        Status status;
    } cases[] = {
        {"granted before", true, known, QGeoPositionInfoSource::NoError, Status::WhileInUse},
        {"refused", true, known, QGeoPositionInfoSource::AccessError, Status::Denied},
        {"never asked", true, {}, QGeoPositionInfoSource::NoError, Status::Denied},
        {"no service", false, {}, QGeoPositionInfoSource::NoError, Status::Denied},
    };
    for (const auto& c : cases) {
        int timeout = -1;
        DesktopLocationPermission permission([&](QObject* parent) -> QGeoPositionInfoSource* {
            if (!c.service)
                return nullptr;
            auto* source = new ScriptedSource(errorAnswer(QGeoPositionInfoSource::AccessError),
                                              timeout, parent);
            source->lastKnown = c.lastKnown;
            source->held = c.held;
            return source;
        });
        EXPECT_EQ(syncWait(permission.check()), c.status) << c.name;
        EXPECT_EQ(timeout, -1) << c.name << ": no position was requested";
    }
}

// The host settings answer wherever one of them is set (the tests and the
// demo), so Qt Positioning is never asked; without them the desktop's
// service is.
TEST(DesktopLocationPermission, TheHostSettingWinsOverTheDesktopsService) {
    const QTemporaryDir config;
    ASSERT_TRUE(config.isValid());
    QSettings::setPath(typedSettingsFormat(), QSettings::UserScope, config.path());
    const auto hostSettings = [](const QVariantMap& values) {
        QSettings host(typedSettingsFormat(), QSettings::UserScope, QStringLiteral("Zivazivu"),
                       QStringLiteral("host"));
        host.clear();
        for (auto it = values.cbegin(); it != values.cend(); ++it)
            host.setValue(it.key(), it.value());
    };
    MethodMessenger messenger;
    const PluginRegistrar registrar(QStringLiteral("location"), messenger);

    DesktopLocationPermission::registerWith(registrar);
    EXPECT_TRUE(dynamic_cast<DesktopLocationPermission*>(&LocationPermission::instance()));

    // `later`: what the next run finds, the answer having been kept.
    const struct {
        QVariantMap settings;
        Status now;
        Status asked;
        Status later;
    } cases[] = {
        {{{QStringLiteral("locationPermission"), QStringLiteral("granted")}},
         Status::WhileInUse,
         Status::WhileInUse,
         Status::WhileInUse},
        {{{QStringLiteral("locationPermission"), QStringLiteral("deniedForever")}},
         Status::DeniedForever,
         Status::DeniedForever,
         Status::DeniedForever},
        {{{QStringLiteral("locationRequestAnswer"), QStringLiteral("granted")}},
         Status::Denied,
         Status::WhileInUse,
         Status::WhileInUse},
        {{{QStringLiteral("locationRequestAnswer"), QStringLiteral("deniedForever")}},
         Status::Denied,
         Status::DeniedForever,
         Status::DeniedForever},
        {{{QStringLiteral("locationPermission"), QStringLiteral("denied")},
          {QStringLiteral("locationRequestAnswer"), QStringLiteral("denied")}},
         Status::Denied,
         Status::Denied,
         Status::Denied},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.settings.keys().join(u',').toStdString());
        hostSettings(c.settings);
        DesktopLocationPermission::registerWith(registrar);
        auto* fromSettings =
            dynamic_cast<SettingsLocationPermission*>(&LocationPermission::instance());
        ASSERT_TRUE(fromSettings) << "the desktop's service was asked";
        EXPECT_EQ(syncWait(fromSettings->check()), c.now);
        EXPECT_EQ(syncWait(fromSettings->request()), c.asked);
        SettingsLocationPermission nextRun;
        EXPECT_EQ(syncWait(nextRun.check()), c.later);
    }

    hostSettings({});
    DesktopLocationPermission::registerWith(registrar);
    EXPECT_TRUE(dynamic_cast<DesktopLocationPermission*>(&LocationPermission::instance()));
    LocationPermission::install(nullptr);
    QSettings::setPath(typedSettingsFormat(), QSettings::UserScope,
                       QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
}

} // namespace
