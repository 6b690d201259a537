/*
 * Runs the weigh-in page's state through a whole round trip, from sign-in and active person to
 * load, save and reading back from the server. The fixture puts one person into the process-wide
 * ActiveProfileState and acts as that person. A test then starts a page and waits for its load to
 * end before it reads anything. The locale and the active profile outlive a test, so the
 * destructor puts both back.
 */
#include "features/weighin/weigh_in_page_state.h"

#include "../../services/standin_round_trip_fixture.h"
#include "core/clock.h"
#include "l10n/current_locale_guard.h"
#include "services/bmi_api.h"
#include "state/active_profile_state.h"
#include "support/sync_wait.h"

#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>

using namespace zivazivu;
using zivazivu::testing::syncWait;

namespace {

// The page against the stand-in's demo family, with the real clients.
class WeighInStandin : public zivazivu::testing::StandinRoundTrip {
protected:
    WeighInStandin() { CurrentLocale::set(u"en"_qs, QString()); }
    ~WeighInStandin() override {
        ActiveProfileState::instance().setProfilesForTesting({}, std::nullopt);
        CurrentLocale::set(u"ro"_qs, u"RO"_qs);
    }

    // Makes the given person both the one known profile and the active one. The birth date is the
    // same for adults, so age and relation are what set the two kinds apart here.
    static void show(qint64 id, const char* relation, bool primary) {
        PatientProfile person;
        person.id = id;
        person.relation = QString::fromUtf8(relation);
        person.isPrimary = primary;
        person.age = primary ? 38 : 8;
        person.gender = u"Feminin"_qs;
        person.birthDate = QDateTime(QDate(2018, 4, 12), QTime(0, 0));
        ActiveProfileState::instance().setProfilesForTesting({person}, person);
        actAs(id);
    }

    static bool loaded(const WeighInPageState& page) {
        // Runs the event loop while it waits, so that replies can arrive. It gives up after 5
        // seconds and returns false, which is why callers assert on it.
        return QTest::qWaitFor([&] { return !page.loading(); }, 5000);
    }
};

TEST_F(WeighInStandin, TheAccountHolderSavesAWeighInThatTheServerKeeps) {
    show(101, "self", true);
    WeighInPageState page;
    page.start();
    ASSERT_TRUE(loaded(page));
    EXPECT_FALSE(page.loadFailed());
    EXPECT_EQ(page.unitText(), "kg");
    EXPECT_EQ(page.height(), 168) << "from her settings";
    EXPECT_GE(page.entryCount(), 12);
    EXPECT_TRUE(page.hasBmi());
    // Taken before the save, which changes the count.
    const int before = page.entryCount();
    // The seed's weigh-ins of today are the ones the save replaces.
    const QDate today = Clock::instance().now().toLocalTime().date();
    const auto ofToday = [&](const std::vector<BmiEntry>& entries) {
        return int(std::count_if(entries.begin(), entries.end(), [&](const BmiEntry& e) {
            // Both sides are turned to local time, so that an entry near midnight falls on the
            // same day as the clock's.
            return e.createdAt.toLocalTime().date() == today;
        }));
    };
    const int replaced = ofToday(page.entries());
    page.rulerChanged(63.2);
    page.save();
    ASSERT_TRUE(QTest::qWaitFor([&] { return page.saved(); }, 5000));
    // With 12 entries, one of them from today, the save leaves 12 + 1 - 1 = 12; with none from
    // today it leaves 13.
    EXPECT_EQ(page.entryCount(), before + 1 - replaced);
    // Asks the server again, so that the page's own list cannot vouch for itself.
    const std::vector<BmiEntry> stored = syncWait(BmiApi::list());
    ASSERT_EQ(static_cast<int>(stored.size()), before + 1 - replaced);
    EXPECT_EQ(ofToday(stored), 1) << "one weigh-in a day";
    EXPECT_TRUE(std::any_of(stored.begin(), stored.end(), [](const BmiEntry& e) {
        return e.weightKg == 63.2 && e.heightCm == 168;
    }));
}

TEST_F(WeighInStandin, TheSecondAccountSeesPoundsAndTheChildHerGrowthBands) {
    signInAs("demo2@zivazivu.test");
    show(201, "self", true);
    {
        WeighInPageState page;
        page.start();
        ASSERT_TRUE(loaded(page));
        EXPECT_EQ(page.unitText(), "lb");
        EXPECT_EQ(page.rulerFrom(), 55);
    }
    // The pounds page ended with the block above, so it does not live through the change of
    // account.
    signInAs("demo@zivazivu.test");
    show(102, "child", false);
    WeighInPageState page;
    page.start();
    ASSERT_TRUE(loaded(page));
    // For the child, growth bands take the place of the adult's index.
    EXPECT_FALSE(page.hasBmi());
    EXPECT_EQ(page.height(), 133) << "her newest weigh-in's";
    EXPECT_EQ(page.bands()->rowCount(), 3);
    EXPECT_TRUE(page.bands()
                    ->data(page.bands()->index(0), GrowthBandsModel::HeadlineRole)
                    .toString()
                    .startsWith(u"Girls aged 8 y: "));
}

} // namespace
