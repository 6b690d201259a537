#include "core/desktop_location_permission.h"

#include "support/sync_wait.h"

#include <QGeoPositionInfoSource>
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

    QGeoPositionInfo lastKnownPosition(bool) const override { return {}; }
    PositioningMethods supportedPositioningMethods() const override {
        return AllPositioningMethods;
    }
    int minimumUpdateInterval() const override { return 0; }
    Error error() const override { return NoError; }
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
        EXPECT_EQ(sources, 1) << c.name;
        if (c.answer) {
            EXPECT_EQ(timeout, 60'000) << c.name;
        }
    }
}

} // namespace
