// The vitals dashboard's state over loads that succeed, fail or come late,
// and the manual entry sheet against a scripted app server.
#include "features/vitals/manual_vitals_sheet_state.h"
#include "features/vitals/vitals_screen_state.h"
#include "l10n/t.h"
#include "mobile/pending_add.h"
#include "services/app_server_fixture.h"
#include "services/vitals_api.h"

#include <QCoroSignal>
#include <QSignalSpy>
#include <QTest>

#include <memory>
#include <stdexcept>

using namespace zivazivu;
using namespace zivazivu::testing;

namespace {

VitalsData withPulse(qint64 pulse) {
    VitalsData data;
    VitalsEntry entry;
    entry.pulse = pulse;
    entry.measuredAt = QDateTime::currentDateTime();
    data.entries.push_back(entry);
    return data;
}

// A load that ends when released, with a bundle or a failure.
struct PendingLoad {
    HealthPeriod::Value period;
    // A plain QObject used for its objectNameChanged signal: finish sets a name and the waiting
    // load wakes on it. The signal comes only when the name changes, so a second finish on the
    // same load would wake nothing.
    std::unique_ptr<QObject> gate = std::make_unique<QObject>();
    std::optional<VitalsData> result;

    // The waiting load resumes from the event loop.
    void finish(std::optional<VitalsData> data) {
        // Stored before the signal goes out, so the resumed load finds it; nullopt makes that load
        // throw.
        result = std::move(data);
        gate->setObjectName(QStringLiteral("released"));
    }
};

class VitalsScreenTest : public ::testing::Test {
protected:
    // The state calls back into load, which fills loads; loads is declared before state, so it is
    // built first and destroyed last.
    VitalsScreenTest()
        : state([this](PeriodRange window) { return load(window); },
                [](qint64) -> QCoro::Task<void> { co_return; }) {}

    // The call is recorded before the coroutine first suspends, so a test can take loads.back()
    // right after state.load(). The local shared_ptr keeps the gate and the result alive during
    // the wait, even if the vector grows.
    QCoro::Task<VitalsData> load(PeriodRange window) {
        loads.push_back(std::make_shared<PendingLoad>());
        std::shared_ptr<PendingLoad> pending = loads.back();
        pending->period =
            window.from.date() == window.to.date() ? HealthPeriod::Today : HealthPeriod::Week;
        co_await qCoro(pending->gate.get(), &QObject::objectNameChanged);
        if (!pending->result)
            throw std::runtime_error("refused");
        co_return *pending->result;
    }

    // Gives 0 both without a bundle and with an empty one, so the tests use non-zero pulses and
    // look at bundle() where the difference matters.
    qint64 heldPulse() const {
        return state.bundle() && !state.bundle()->entries.empty()
                   ? state.bundle()->entries.front().pulse
                   : 0;
    }

    std::vector<std::shared_ptr<PendingLoad>> loads;
    VitalsScreenState state;
};

TEST_F(VitalsScreenTest, AFailedFirstLoadShowsTheEmptyBundleAndAFailedReloadKeepsTheOld) {
    EXPECT_TRUE(state.loading());
    state.load();
    loads.back()->finish(std::nullopt);
    ASSERT_TRUE(QTest::qWaitFor([this] { return !state.loading(); }, 5000));
    ASSERT_TRUE(state.bundle().has_value());
    EXPECT_TRUE(state.bundle()->entries.empty());

    state.load();
    loads.back()->finish(withPulse(64));
    ASSERT_TRUE(QTest::qWaitFor([this] { return heldPulse() == 64; }, 5000));
    state.load();
    EXPECT_FALSE(state.loading()) << "a reload shows the held bundle without the busy mark";
    // Set after load(), so the change it waits for is the failed answer's. Without that wait the
    // check for 64 would pass before the failure had been handled.
    QSignalSpy changed(&state, &VitalsScreenState::changed);
    loads.back()->finish(std::nullopt);
    ASSERT_TRUE(changed.wait(5000));
    EXPECT_EQ(heldPulse(), 64);
}

// Two loads overlap: loads[0] for the week and loads[1] for today. The newer is answered first, so
// the older one's 55 arrives when it no longer counts.
TEST_F(VitalsScreenTest, OnlyTheLatestLoadStoresItsBundle) {
    state.load();
    state.setPeriod(HealthPeriod::Today);
    ASSERT_EQ(loads.size(), 2u);
    EXPECT_EQ(state.period(), HealthPeriod::Today);
    loads[1]->finish(withPulse(70));
    ASSERT_TRUE(QTest::qWaitFor([this] { return heldPulse() == 70; }, 5000));
    loads[0]->finish(withPulse(55));
    QSignalSpy changed(&state, &VitalsScreenState::changed);
    // The third load works as a fence: once its 71 is held, the event loop has also delivered the
    // 55. A stored 55 would have made the count 2.
    state.load();
    loads[2]->finish(withPulse(71));
    ASSERT_TRUE(QTest::qWaitFor([this] { return heldPulse() == 71; }, 5000));
    EXPECT_EQ(changed.count(), 1) << "the late week answer changed nothing";
}

TEST_F(VitalsScreenTest, ChoosingTheCurrentPeriodStartsNoLoad) {
    state.setPeriod(HealthPeriod::Week);
    EXPECT_TRUE(loads.empty());
    state.setPeriod(HealthPeriod::Month);
    EXPECT_EQ(loads.size(), 1u);
}

// PendingAdd is shared by the whole process, so it is set before start() and reset at the end. The
// request waits for the first bundle, and the second load must not repeat it.
TEST_F(VitalsScreenTest, APendingAddOpensTheSheetOnceAfterTheFirstLoad) {
    PendingAdd::instance().set(QStringLiteral("/vitals"));
    QSignalSpy asked(&state, &VitalsScreenState::addRequested);
    state.start();
    EXPECT_EQ(asked.count(), 0);
    loads.back()->finish(withPulse(64));
    ASSERT_TRUE(asked.wait(5000));
    state.load();
    loads.back()->finish(withPulse(65));
    ASSERT_TRUE(QTest::qWaitFor([this] { return heldPulse() == 65; }, 5000));
    EXPECT_EQ(asked.count(), 1);
    PendingAdd::instance().reset();
}

class ManualVitalsSheetTest : public AppServerTest {
protected:
    // Saves go through the real VitalsApi to the scripted server; the second callback collects the
    // labels the sheet passes on.
    ManualVitalsSheetTest()
        : sheet([](VitalsEntry entry) { return VitalsApi::create(std::move(entry)); },
                [this](QString label) { noted.append(label); }) {}

    QStringList noted;
    ManualVitalsSheetState sheet;
};

TEST_F(ManualVitalsSheetTest, SendsTheRoundedReadingAndTellsTheStreak) {
    answer("POST", QStringLiteral("/vitals/"),
           R"({"id":9,"bp_sys":135,"bp_dia":80,"pulse":64,"spo2":98,)"
           R"("measured_at":"2026-03-31T08:00:00","source":"manual"})",
           201);
    QSignalSpy saved(&sheet, &ManualVitalsSheetState::saved);
    // The decimal comma is accepted, and 97,6 is sent as 98. The two fields left empty are absent
    // from the body, not sent as null or zero.
    sheet.save(QStringLiteral("135"), QStringLiteral("80"), QStringLiteral("64"),
               QStringLiteral("97,6"), {}, {});
    EXPECT_TRUE(sheet.saving());
    ASSERT_TRUE(saved.wait(5000));
    expectSent(last(), "POST", "/vitals/", "",
               R"({"bp_sys":135,"bp_dia":80,"pulse":64,"spo2":98})");
    EXPECT_EQ(noted, QStringList{T()->vsTensiuneVal(QStringLiteral("135"), QStringLiteral("80"))});
}

TEST_F(ManualVitalsSheetTest, AFailedSaveKeepsTheSheetOpenWithItsMessage) {
    answer("POST", QStringLiteral("/vitals/"), R"({"detail":"down"})", 503);
    sheet.save(QStringLiteral("120"), QStringLiteral("80"), {}, {}, {}, {});
    ASSERT_TRUE(QTest::qWaitFor([this] { return !sheet.saving(); }, 10000));
    // The message is the app's own text, not the server's "down", and no label is noted for a
    // reading that was not stored.
    EXPECT_EQ(sheet.error(), T()->cdSaveError());
    EXPECT_TRUE(noted.isEmpty());
}

TEST_F(ManualVitalsSheetTest, ACheckThatFailsSendsNothing) {
    // A diastolic value without its systolic one is refused before any request, so the error is
    // there as soon as save() returns and no waiting is needed.
    sheet.save({}, QStringLiteral("80"), {}, {}, {}, {});
    EXPECT_EQ(sheet.error(), T()->vsCompleteazaCelPutinOValoare());
    EXPECT_FALSE(sheet.saving());
    EXPECT_TRUE(server.requests().empty());
}

} // namespace
