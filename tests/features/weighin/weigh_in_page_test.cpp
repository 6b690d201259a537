/*
 * Runs the weigh-in page's state against scripted services and a hand-driven clock, and checks the
 * starting weight, day steps, units, saves, replaced weigh-ins, heights and failed or slow loads.
 * A test first sets the acting person and the fixture's fields, then opens the page, which reads
 * settings and history through coroutines. With no delay set these finish before open() returns,
 * so the checks follow directly without an event loop; with a delay they wait for the clock to be
 * advanced. What the page sends is kept in the fixture's lists. The acting profile and the
 * settings signal are process-wide, so the person must be chosen before the page opens.
 */
#include "features/weighin/weigh_in_page_state.h"

#include "l10n/current_locale_guard.h"
#include "l10n/t.h"
#include "state/active_profile_state.h"
#include "support/manual_clock.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

using namespace zivazivu;
using namespace std::chrono_literals;
using zivazivu::testing::ManualClock;

namespace {

// The id is left unset; tests that follow deletions assign it afterwards.
BmiEntry weighIn(double kg, QDateTime at, std::optional<double> height = std::nullopt) {
    BmiEntry entry;
    entry.weightKg = kg;
    entry.heightCm = height;
    entry.createdAt = std::move(at);
    return entry;
}

// The age is given apart from the birth date, which is the same for everyone. It fits the
// eight-year-old of the child tests, who is 8 years and 8 months old on the fixture's day.
PatientProfile person(const char* relation, bool primary, std::optional<qint64> age) {
    PatientProfile p;
    p.id = primary ? 101 : 102;
    p.displayName = primary ? u"Ana Popescu"_qs : u"Ioana Popescu"_qs;
    p.relation = QString::fromUtf8(relation);
    p.isPrimary = primary;
    p.age = age;
    p.gender = u"Feminin"_qs;
    p.birthDate = QDateTime(QDate(2018, 4, 12), QTime(0, 0));
    return p;
}

// The page against scripted answers: what it sent is kept for the checks.
class WeighInPage : public zivazivu::testing::CurrentLocaleTest {
protected:
    // 07:00 UTC is 09:00 local time in December, so a weigh-in at 06:30 or 08:30 local lies before
    // now. The clock is installed before any page can ask for the day.
    WeighInPage()
        : clock(QDateTime(QDate(2026, 12, 15), QTime(7, 0), Qt::UTC)) {
        clock.install();
        CurrentLocale::set(u"en"_qs, QString());
        actAs(person("self", true, 38));
    }
    // The profile state outlives the fixture, so it is emptied here and the next test does not
    // inherit this person.
    ~WeighInPage() override {
        ActiveProfileState::instance().setProfilesForTesting({}, std::nullopt);
    }

    static void actAs(const PatientProfile& p) {
        ActiveProfileState::instance().setProfilesForTesting({p}, p);
    }

    // The callbacks read the fixture's fields when they are called, not when the page is built, so
    // a test can change an answer while a page is open. They capture this, so a page must not
    // outlive the fixture.
    WeighInPageState::Services services() {
        return {[this]() -> QCoro::Task<std::optional<UserSettings>> {
                    ++settingsReads;
                    // The sleep runs on the installed clock and ends when a test advances it. A
                    // zero delay skips the co_await, which keeps the whole read synchronous.
                    if (settingsDelay.count() > 0)
                        co_await Clock::instance().sleep(settingsDelay);
                    // Unreadable settings come back as nullopt, while a failed history throws; the
                    // page has to handle both forms.
                    co_return readable ? std::optional(settings) : std::nullopt;
                },
                [this]() -> QCoro::Task<std::vector<BmiEntry>> {
                    if (listDelay.count() > 0)
                        co_await Clock::instance().sleep(listDelay);
                    if (listFails)
                        throw std::runtime_error("Eroare BMI [GET]: 500");
                    // A copy: QCoro moves from whatever co_return names.
                    co_return std::vector<BmiEntry>(entries);
                },
                [this](BmiEntry entry, QDateTime at) -> QCoro::Task<BmiEntry> {
                    // Recorded before the failure check, so a refused save also counts as sent.
                    // The copy is taken before the answer's time and id are filled in.
                    sent.push_back(entry);
                    sentAt.push_back(at);
                    if (createFails)
                        throw std::runtime_error("Eroare BMI [POST]: 500");
                    entry.createdAt = at;
                    // The first save gets 901, well apart from the small ids the tests give their
                    // own weigh-ins.
                    entry.id = 900 + qint64(sent.size());
                    co_return entry;
                },
                [this](qint64 id) -> QCoro::Task<void> {
                    // The attempt is recorded even when the deletion then fails, so removeTried
                    // tells what was asked for, not what went.
                    removeTried.push_back(id);
                    if (removeFails)
                        throw std::runtime_error("Eroare BMI [DELETE]: 500");
                    co_return;
                },
                [this](UserSettings s) -> QCoro::Task<UserSettings> {
                    written.push_back(s);
                    co_return s;
                },
                [this](const QString& weight, const QString& unit) {
                    // Success and failure notices share one list, so comparing it whole also shows
                    // that the other kind was not raised.
                    notices.push_back(weight + u' ' + unit);
                },
                [this](const QString& message) { notices.push_back(message); }};
    }

    std::unique_ptr<WeighInPageState> open() {
        auto page = std::make_unique<WeighInPageState>(services());
        page->start();
        return page;
    }

    QDateTime local(QDate day, QTime time) const { return QDateTime(day, time, Qt::LocalTime); }

    ManualClock clock;
    UserSettings settings;
    bool readable = true;
    bool listFails = false;
    bool createFails = false;
    bool removeFails = false;
    std::chrono::milliseconds settingsDelay{0};
    std::chrono::milliseconds listDelay{0};
    std::vector<BmiEntry> entries;
    int settingsReads = 0;
    std::vector<BmiEntry> sent;
    std::vector<QDateTime> sentAt;
    std::vector<qint64> removeTried;
    std::vector<UserSettings> written;
    std::vector<QString> notices;
};

// Three starts: no history for an adult, no history for a child in pounds, and a history with and
// without an entry on the chosen day. The inner scopes close a page before the person changes.
TEST_F(WeighInPage, StartsOnTheTypicalWeightTheDaysEntryOrTheOneBefore) {
    const QDate today(2026, 12, 15);
    {
        const auto page = open();
        EXPECT_FALSE(page->loading());
        EXPECT_EQ(page->valueText(), "70.0");
        EXPECT_EQ(page->rulerFrom(), 25);
    }
    actAs(person("child", false, 8));
    settings.weightUnit = u"lb"_qs;
    {
        const auto page = open();
        // 22.0 lb is about 10 kg and the ruler's start of 4.4 lb about 2 kg, both lower than the
        // adult's 70 and 25 kg.
        EXPECT_EQ(page->valueText(), "22.0");
        EXPECT_EQ(page->rulerFrom(), 4.4);
        EXPECT_EQ(page->rulerTo(), 550);
    }
    actAs(person("self", true, 38));
    // Given oldest first, so the page has to sort them. In pounds, 72.34 kg is 159.48, shown as
    // 159.5, and 70.1 kg is 154.54, shown as 154.5.
    entries = {weighIn(70.1, local(today.addDays(-3), QTime(8, 0))),
               weighIn(72.34, local(today, QTime(8, 30)))};
    const auto page = open();
    EXPECT_EQ(page->entries().front().weightKg, 72.34) << "newest first";
    EXPECT_EQ(page->valueText(), "159.5");
    EXPECT_EQ(page->unitText(), "lb");
    // December 14 has no weigh-in, so the page falls back to that of December 12. Its age is
    // counted from today, the 15th, and not from the chosen day, hence "3 days ago".
    page->previousDay();
    EXPECT_EQ(page->dayText(), "Yesterday");
    EXPECT_EQ(page->valueText(), "154.5") << "the weigh-in three days before";
    EXPECT_EQ(page->changeKind(), 3);
    EXPECT_EQ(page->changeText(), "Same as 3 days ago");
    page->rulerChanged(156.5);
    EXPECT_EQ(page->changeText(), "+2.0 lb compared with 3 days ago");
}

TEST_F(WeighInPage, SavesPoundsAsRoundedKilogramsWithTheIndexOfTheExactWeight) {
    settings.weightUnit = u"lb"_qs;
    settings.heightCm = 175;
    const auto page = open();
    // 154.3 lb is 69.9893 kg, sent as 69.99. The index is worked out from the unrounded weight,
    // and the two results differ slightly, which the inequality below relies on.
    page->rulerChanged(154.3);
    EXPECT_EQ(page->saveText(), "Save 154.3 lb");
    page->save();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].weightKg, 69.99);
    const double kilograms = 154.3 / 2.2046226218;
    EXPECT_DOUBLE_EQ(*sent[0].bmi, kilograms / (1.75 * 1.75));
    EXPECT_NE(*sent[0].bmi, 69.99 / (1.75 * 1.75));
    EXPECT_EQ(sent[0].heightCm, 175);
    EXPECT_EQ(sentAt[0], clock.now()) << "today: now";
    EXPECT_TRUE(page->saved());
    EXPECT_EQ(page->entryCount(), 1);
    EXPECT_EQ(page->saveText(), "Update 154.3 lb");
    EXPECT_EQ(notices, (std::vector<QString>{u"154.3 lb"_qs}));

    // The saved mark belongs to the day it was made on; stepping away clears it.
    page->previousDay();
    EXPECT_FALSE(page->saved());
    page->save();
    EXPECT_EQ(sentAt[1], local(QDate(2026, 12, 14), QTime(12, 0))) << "an earlier day: noon";
}

// "Update" sends a new weigh-in, which becomes what the day shows: the
// figure, the last weigh-in and the day's starting value, also on an earlier
// day whose weigh-in came after the noon an earlier day's save is stamped.
TEST_F(WeighInPage, AnUpdateIsTheWeightTheDayShowsFromThenOn) {
    const QDate today(2026, 12, 15);
    const QDate yesterday = today.addDays(-1);
    entries = {weighIn(63.6, local(today, QTime(6, 30))),
               weighIn(63.0, local(yesterday, QTime(19, 30)))};
    entries[0].id = 11;
    entries[1].id = 12;
    const auto page = open();
    EXPECT_EQ(page->valueText(), "63.6");
    page->rulerChanged(64.1);
    EXPECT_EQ(page->saveText(), "Update 64.1 kg");
    page->save();
    ASSERT_EQ(sent.size(), 1u) << "one weigh-in sent";
    // Now, 09:00 local, is already later than the 06:30 weigh-in, so the update sorts first
    // without any adjustment.
    EXPECT_EQ(sentAt[0], clock.now());
    EXPECT_EQ(removeTried, (std::vector<qint64>{11})) << "the day's weigh-in it replaces";
    // One added and one removed leaves two.
    EXPECT_EQ(page->entryCount(), 2);
    EXPECT_EQ(page->valueText(), "64.1");
    EXPECT_EQ(page->lastWeighInText(), "64.1 kg · Dec 15");
    // Going away and back makes the page take the day's starting value from its list again,
    // instead of keeping the figure left on the ruler.
    page->previousDay();
    page->nextDay();
    EXPECT_EQ(page->valueText(), "64.1") << "the day starts on the update";

    page->previousDay();
    EXPECT_EQ(page->valueText(), "63.0");
    page->rulerChanged(62.8);
    EXPECT_EQ(page->saveText(), "Update 62.8 kg");
    page->save();
    ASSERT_EQ(sent.size(), 2u);
    // Noon would sort before the 19:30 weigh-in and the day could go on showing 63.0, so the stamp
    // is one second after the entry being replaced.
    EXPECT_EQ(sentAt[1], local(yesterday, QTime(19, 30, 1))) << "after the weigh-in it updates";
    EXPECT_EQ(removeTried, (std::vector<qint64>{11, 12}));
    EXPECT_EQ(page->entryCount(), 2);
    page->nextDay();
    page->previousDay();
    EXPECT_EQ(page->valueText(), "62.8");
    EXPECT_EQ(page->lastWeighInText(), "64.1 kg · Dec 15") << "today's stays the newest";
}

// A day that holds two weigh-ins (saved twice before) keeps one after an
// update; a weigh-in the server would not delete stays in the list, as it
// stays on the server, and a failed save deletes nothing.
TEST_F(WeighInPage, AnUpdateDeletesTheDaysWeighInsOnlyAfterItsSave) {
    // Starting from three weigh-ins, two of them today: the save adds one and both deletions
    // succeed, 3 + 1 - 2 = 2; with failed deletions 3 + 1 = 4; with a failed save 3, and no
    // deletion is tried.
    const struct {
        const char* name;
        bool createFails;
        bool removeFails;
        std::vector<qint64> tried;
        int count;
    } cases[] = {
        {"both go", false, false, {21, 22}, 2},
        {"the deletion fails", false, true, {21, 22}, 4},
        {"the save fails", true, false, {}, 3},
    };
    const QDate today(2026, 12, 15);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        entries = {weighIn(63.6, local(today, QTime(6, 30))),
                   weighIn(63.1, local(today, QTime(6, 0))),
                   weighIn(63.0, local(today.addDays(-1), QTime(19, 30)))};
        entries[0].id = 21;
        entries[1].id = 22;
        entries[2].id = 23;
        createFails = c.createFails;
        removeFails = c.removeFails;
        // The list is shared by the cases, so it is emptied before each page opens.
        removeTried.clear();
        const auto page = open();
        page->rulerChanged(64.1);
        page->save();
        EXPECT_EQ(removeTried, c.tried);
        EXPECT_EQ(page->entryCount(), c.count);
        // The same in all three cases: after a save the new weigh-in is the day's latest, and
        // after a failed one the ruler keeps what was chosen.
        EXPECT_EQ(page->valueText(), "64.1");
    }
}

// The chosen 72.4 stays and saving is over, so the person can press save again without setting the
// weight anew.
TEST_F(WeighInPage, AFailedSaveKeepsEverythingAndSaysSo) {
    createFails = true;
    const auto page = open();
    page->rulerChanged(72.4);
    page->save();
    EXPECT_FALSE(page->saving());
    EXPECT_FALSE(page->saved());
    EXPECT_EQ(page->entryCount(), 0);
    EXPECT_EQ(page->value(), 72.4);
    EXPECT_EQ(notices, (std::vector<QString>{u"Couldn't save the weigh-in. Try again."_qs}));
}

TEST_F(WeighInPage, DaysStepByCalendarDayAcrossTheClockChangeAndNeverPastToday) {
    // The day after the clocks go forward, at 09:00 local. A step of 24 hours back from midnight
    // on the 30th would land at 23:00 on the 28th and skip the 29th.
    clock = ManualClock(QDateTime(QDate(2026, 3, 30), QTime(6, 0), Qt::UTC));
    const auto page = open();
    EXPECT_TRUE(page->onToday());
    page->nextDay();
    EXPECT_EQ(page->day(), QDate(2026, 3, 30)) << "no step past today";
    page->previousDay();
    page->previousDay();
    EXPECT_EQ(page->day(), QDate(2026, 3, 28));
    EXPECT_EQ(page->day().startOfDay().time(), QTime(0, 0));
    page->save();
    // Noon on the 28th is still winter time, two hours ahead of UTC, so 10:00 UTC; on the 29th the
    // offset is three hours, so 09:00 UTC.
    EXPECT_EQ(sentAt[0].toUTC(), QDateTime(QDate(2026, 3, 28), QTime(10, 0), Qt::UTC));
    page->nextDay();
    page->save();
    EXPECT_EQ(sentAt[1].toUTC(), QDateTime(QDate(2026, 3, 29), QTime(9, 0), Qt::UTC))
        << "noon of the first summer-time day";
    // The refused day is not cut back to today either: the page stays on the 29th.
    page->pickDay(2026, 3, 31);
    EXPECT_EQ(page->day(), QDate(2026, 3, 29)) << "a day after today is refused";
}

TEST_F(WeighInPage, YesterdayIsTheCalendarDayBeforeEvenJustAfterMidnight) {
    // In UTC it is still the 14th, so a page that took its date from UTC would call the 13th
    // "Yesterday".
    clock = ManualClock(QDateTime(QDate(2026, 12, 14), QTime(22, 30), Qt::UTC)); // 00:30 local
    const auto page = open();
    page->previousDay();
    EXPECT_EQ(page->dayText(), "Yesterday");
    page->previousDay();
    EXPECT_EQ(page->dayText(), "Sun, Dec 13");
}

TEST_F(WeighInPage, ThePrimarysHeightIsWrittenOnlyOverSettingsReadFromTheServer) {
    readable = false;
    const auto page = open();
    EXPECT_FALSE(page->loadFailed()) << "a settings failure alone";
    // The height is used on the page even though it cannot be written. The first read was at
    // opening, the second is this attempt.
    page->setHeightText(u"180"_qs);
    EXPECT_EQ(page->height(), 180);
    EXPECT_EQ(settingsReads, 2) << "read again before writing";
    EXPECT_TRUE(written.empty()) << "the defaults are never written back";

    readable = true;
    // The server's settings now differ from the defaults. A write sends the whole settings object,
    // so the unit and the notification choice must come from the third read, or saving a height
    // would reset them.
    settings.weightUnit = u"lb"_qs;
    settings.notifications = false;
    page->setHeightText(u"175,5"_qs);
    ASSERT_EQ(written.size(), 1u);
    EXPECT_EQ(written[0].weightUnit, "lb");
    EXPECT_FALSE(written[0].notifications);
    EXPECT_EQ(written[0].heightCm, 175.5);
    page->setHeightText(u"176"_qs);
    EXPECT_EQ(settingsReads, 3) << "settings once read are not read again";
    EXPECT_EQ(written.size(), 2u);
}

TEST_F(WeighInPage, RefusedHeightsChangeNothingAndAnotherPersonsStaysOnThePage) {
    actAs(person("parent", false, 70));
    entries = {weighIn(76.7, local(QDate(2026, 12, 14), QTime(7, 0)), 161),
               weighIn(76.3, local(QDate(2026, 11, 14), QTime(7, 0)), 158)};
    // This height belongs to the account, not to the person on the page, so it is ignored in
    // favour of the newest weigh-in's 161.
    settings.heightCm = 190;
    const auto page = open();
    EXPECT_EQ(page->height(), 161) << "the newest weigh-in's";
    EXPECT_EQ(page->heightTitle(), "Height: Ioana Popescu");
    // The limits themselves are refused: 60 is not taken while 60.5 is. Text that is no number is
    // refused in the same way and leaves 161 in place.
    for (const char* text : {"60", "250", "abc"}) {
        page->setHeightText(QString::fromUtf8(text));
        EXPECT_EQ(page->height(), 161) << text;
    }
    page->setHeightText(u"60.5"_qs);
    EXPECT_EQ(page->height(), 60.5);
    EXPECT_TRUE(written.empty());
}

// The history would take 20 seconds, but after 8 the page has given up waiting and opens without
// it. A retry that answers at once clears the failure and starts from the 64 kg it read; an error
// thrown by the list raises the same flag as the timeout.
TEST_F(WeighInPage, ASlowOrFailedHistoryOpensOnTheTypicalValueWithRetry) {
    listDelay = 20s;
    auto page = open();
    EXPECT_TRUE(page->loading());
    clock.advance(8s);
    EXPECT_FALSE(page->loading());
    EXPECT_TRUE(page->loadFailed());
    EXPECT_TRUE(page->historyFailed());
    EXPECT_EQ(page->valueText(), "70.0");

    listDelay = 0ms;
    entries = {weighIn(64, local(QDate(2026, 12, 14), QTime(7, 0)))};
    page->retry();
    EXPECT_FALSE(page->loadFailed());
    EXPECT_EQ(page->valueText(), "64.0");

    listFails = true;
    page->retry();
    EXPECT_TRUE(page->loadFailed());
}

// Slow settings leave the defaults and the history as read: the page can be
// weighed in on, and the day's weigh-in is still the one an update replaces.
TEST_F(WeighInPage, SlowSettingsLeaveTheHistoryAndTheEntryAtHand) {
    settingsDelay = 20s;
    const QDate today(2026, 12, 15);
    entries = {weighIn(63.6, local(today, QTime(6, 30)), 168),
               weighIn(63.0, local(today.addDays(-1), QTime(19, 30)))};
    entries[0].id = 31;
    const auto page = open();
    clock.advance(8s);
    EXPECT_FALSE(page->loading());
    EXPECT_TRUE(page->loadFailed());
    EXPECT_FALSE(page->historyFailed());
    EXPECT_EQ(page->entryCount(), 2);
    EXPECT_EQ(page->valueText(), "63.6");
    page->rulerChanged(64.1);
    page->save();
    EXPECT_EQ(removeTried, (std::vector<qint64>{31}));
    EXPECT_EQ(page->entryCount(), 2);
}

TEST_F(WeighInPage, AChildGetsGrowthBandsAndNoBodyMassIndexOfTheBodyCard) {
    actAs(person("child", false, 8));
    entries = {weighIn(27.4, local(QDate(2026, 12, 12), QTime(9, 0)), 133)};
    const auto page = open();
    // The index itself exists, 27.4 kg over 1.33 m squared or about 15.5, but the adult card is
    // withheld and growth bands are shown in its place.
    EXPECT_FALSE(page->hasBmi());
    EXPECT_TRUE(page->bmi());
    EXPECT_EQ(page->heightText(), "133 cm");
    EXPECT_EQ(page->bmiHint(), T()->seChildBmiInGrowthBands()) << "a known height is not asked for";
    ASSERT_EQ(page->bands()->rowCount(), 3);
    EXPECT_EQ(
        page->bands()->data(page->bands()->index(0), GrowthBandsModel::HeadlineRole).toString(),
        "Girls aged 8 y: 20.3–38.2 kg");
    // The boundary case: at exactly 18 the bands are gone and the card appears, computed with the
    // height from the same weigh-in.
    actAs(person("child", false, 18));
    const auto adult = open();
    EXPECT_FALSE(adult->child());
    EXPECT_TRUE(adult->hasBmi()) << "18 counts as an adult";
    EXPECT_EQ(adult->bands()->rowCount(), 0);
}

// A height saved on the profile is the one the primary person's weigh-in
// shows and computes with at once; another person's page keeps its own.
TEST_F(WeighInPage, AHeightSavedElsewhereIsThePrimarysHereToo) {
    settings.heightCm = 168;
    entries = {weighIn(70, local(QDate(2026, 12, 14), QTime(7, 0)), 168)};
    const auto page = open();
    EXPECT_EQ(page->heightText(), "168 cm");
    UserSettings saved = settings;
    saved.heightCm = 170;
    // The open page takes the new height during the emit, with no reload. With the old 168 cm the
    // index would be 24.8 instead of 24.2.
    Q_EMIT SettingsChanges::instance().saved(saved);
    EXPECT_EQ(page->heightText(), "170 cm");
    EXPECT_EQ(page->bmiText(), "24.2") << "70 kg over 1.70 m squared";
    // Today has no weigh-in, so this sends the 70 kg carried over from yesterday, now with the new
    // height and not the 168 stored in that entry.
    page->save();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].heightCm, 170);

    actAs(person("child", false, 8));
    const auto other = open();
    EXPECT_EQ(other->heightText(), "168 cm");
    // A value not used before, so a page that wrongly followed the account would show 171.
    saved.heightCm = 171;
    Q_EMIT SettingsChanges::instance().saved(saved);
    EXPECT_EQ(other->heightText(), "168 cm") << "the account's height is not the child's";
}

// Without a height an adult's card says the index waits for one.
TEST_F(WeighInPage, WithoutAHeightTheCardAsksForOne) {
    const auto page = open();
    EXPECT_FALSE(page->hasHeight());
    EXPECT_EQ(page->bmiHint(), T()->bcApareDupaCeAdaugiInaltimea());
}

} // namespace
