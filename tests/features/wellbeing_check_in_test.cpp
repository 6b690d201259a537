/*
 * Covers the mood check-in from its glyphs and its dial up to the overlay that saves a note.
 * TodayMoods holds the day's notes, the picker edits one mood against them, and the overlay joins
 * both to the services it is given. A save puts the note into today's list at once, while the
 * report to the outside waits until the overlay closes. Notes can also reach the overlay through
 * the shared WellbeingRequests, and the active profile decides whose they are. The overlay tests
 * run on a manual clock, so time passes only when a test advances it.
 */
#include "features/wellbeing/mood_glyphs.h"
#include "features/wellbeing/today_moods.h"
#include "features/wellbeing/wellbeing_overlay_state.h"
#include "features/wellbeing/wellbeing_picker_state.h"

#include "features/shell/quick_actions.h"
#include "features/shell/quick_add_state.h"
#include "l10n/current_locale_guard.h"
#include "models/wellbeing.h"
#include "state/active_profile_state.h"
#include "state/wellbeing_requests.h"
#include "support/manual_clock.h"
#include "support/sync_wait.h"

#include <QFile>
#include <QRawFont>
#include <QSet>
#include <QSignalSpy>

#include <algorithm>

#include <gtest/gtest.h>

#include <stdexcept>

using namespace zivazivu;
using namespace std::chrono_literals;
using zivazivu::testing::ManualClock;
using zivazivu::testing::syncWait;

namespace {

// Builds a note whose time follows from its id: note 3 is from 08:03 and note 2 from 08:02, so a
// higher id is a newer note. The lists in these tests are given newest first.
MoodEntry note(qint64 id, const char* mood, QStringList tags = {},
               std::optional<QString> text = std::nullopt) {
    MoodEntry entry;
    entry.id = id;
    entry.mood = QString::fromUtf8(mood);
    entry.tags = std::move(tags);
    entry.note = std::move(text);
    entry.createdAt = QDateTime(QDate(2026, 3, 29), QTime(8, 0), Qt::LocalTime).addSecs(id * 60);
    return entry;
}

// Loads a font from the application's resources at 16 px. If the file does not open, the failure
// is recorded but the function goes on and returns a font that is not valid, so callers assert on
// isValid().
QRawFont embedded(const char* file) {
    QFile font(QStringLiteral(":/fonts/") + QString::fromUtf8(file));
    EXPECT_TRUE(font.open(QIODevice::ReadOnly)) << file;
    return QRawFont(font.readAll(), 16);
}

TEST(WellbeingGlyphs, EveryGlyphTheScreensDrawIsInTheShippedFonts) {
    const QRawFont lucide = embedded("lucide.ttf");
    ASSERT_TRUE(lucide.isValid());
    for (char32_t code : shippedLucideCodes())
        EXPECT_TRUE(lucide.supportsCharacter(code)) << std::hex << static_cast<unsigned>(code);
    // Each icon of the catalogue has a glyph of its own, none the fallback's by mistake.
    QSet<char32_t> icons;
    QSet<QString> glyphs;
    for (char32_t icon : wellbeingIcons()) {
        icons.insert(icon);
        glyphs.insert(lucideGlyph(icon));
    }
    EXPECT_EQ(glyphs.size(), icons.size());
    // A code such as 0x1234 gets the glyph of the default mood icon.
    EXPECT_EQ(lucideGlyph(0x1234), lucideGlyph(kDefaultMoodIcon));
    const QRawFont material = embedded("MaterialIcons-Regular.ttf");
    ASSERT_TRUE(material.isValid());
    // The dimensions' icons, then check, close, expand more and open in full.
    for (char32_t code : {WellbeingDimensions::icon(WellbeingDimension::emotional),
                          WellbeingDimensions::icon(WellbeingDimension::psihic),
                          WellbeingDimensions::icon(WellbeingDimension::fizic), char32_t(0xE5CA),
                          char32_t(0xE5CD), char32_t(0xE5CF), char32_t(0xF1CE)})
        EXPECT_TRUE(material.supportsCharacter(code)) << std::hex << static_cast<unsigned>(code);
}

TEST(WellbeingDial, ReadsItsValueFromWherePointerIsAndStaysWithinItsEnds) {
    // On a width of 200 each of the five values takes 40 px: 39.9 is still 1 and 40 is already 2.
    // Positions beyond either end stay at 1 or 5.
    const std::pair<double, int> cases[] = {
        {0, 1}, {-40, 1}, {39.9, 1}, {40, 2}, {100, 3}, {159.9, 4}, {199.9, 5}, {200, 5}, {560, 5},
    };
    for (const auto& [x, value] : cases)
        EXPECT_EQ(fromDx(x, 200), value) << x;
    // A dial that has no width yet gives the lowest value instead of dividing by zero.
    EXPECT_EQ(fromDx(10, 0), 1);
}

class Picker : public zivazivu::testing::CurrentLocaleTest {
protected:
    Picker() { CurrentLocale::set(u"en"_qs, u"GB"_qs); }

    // Declared before the picker, which is built from it and must not outlive it.
    TodayMoods today;
    WellbeingPickerState picker{today};
};

TEST_F(Picker, OpensAChipWithTodaysNoteForItAndClosesItOnASecondTap) {
    // Two notes for the same mood: the editor has to open with the newer one's intensity of 5 and
    // its text, not with the older one's 2.
    today.setEntries({note(3, "anxios", {u"dim:emotional"_qs, u"int:5"_qs}, u"ședință"_qs),
                      note(2, "anxios", {u"dim:emotional"_qs, u"int:2"_qs}), note(1, "calm")});
    picker.tapChip(u"anxios"_qs);
    EXPECT_TRUE(picker.editorOpen());
    EXPECT_EQ(picker.intensity(), 5);
    EXPECT_EQ(picker.note(), u"ședință"_qs);
    EXPECT_EQ(picker.editorTitle(), u"Anxious — update"_qs);
    EXPECT_EQ(picker.valueText(), u"Very much · 5/5"_qs);
    picker.tapChip(u"anxios"_qs);
    EXPECT_FALSE(picker.editorOpen());
    // Closing also resets the editor, so nothing of this chip's note shows up under the next one.
    EXPECT_EQ(picker.intensity(), 3);
    EXPECT_EQ(picker.note(), QString());
    // A logged note without intensity opens at 3.
    picker.tapChip(u"calm"_qs);
    EXPECT_EQ(picker.intensity(), 3);
    // This mood has no note today, so the title asks for an intensity instead of offering an
    // update.
    picker.tapChip(u"trist"_qs);
    EXPECT_EQ(picker.editorTitle(), u"How intense?"_qs);
}

TEST_F(Picker, SwitchingTheDimensionDropsTheSelectionAndTheTypedNote) {
    picker.tapChip(u"calm"_qs);
    picker.dialValue(5);
    picker.setNote(u"după plimbare"_qs);
    picker.selectDimension(2);
    EXPECT_FALSE(picker.editorOpen());
    EXPECT_EQ(picker.note(), QString());
    EXPECT_EQ(picker.intensity(), 3);
    // The direction is the sign of the move between dimensions: from 0 to 2 gives 1, and from 2
    // back to 0 gives -1.
    EXPECT_EQ(picker.slideDirection(), 1);
    EXPECT_EQ(picker.chipKeys().size(), 9);
    picker.selectDimension(0);
    EXPECT_EQ(picker.slideDirection(), -1);
    QSignalSpy moved(&picker, &WellbeingPickerState::dimensionChanged);
    // Choosing the dimension already shown sends no signal, so nothing slides without a change.
    picker.selectDimension(0);
    EXPECT_TRUE(moved.isEmpty());
}

TEST_F(Picker, ChipsShowWhatWasLoggedTodayAndWhatIsOpen) {
    today.setEntries({note(2, "trist", {u"dim:emotional"_qs, u"int:2"_qs}), note(1, "calm")});
    picker.tapChip(u"fericit"_qs);
    QHash<QString, QVariantMap> chips;
    // Put into a map by key, so that the checks do not depend on the order of the chips.
    for (const QVariant& chip : picker.chips())
        chips.insert(chip.toMap().value(u"key"_qs).toString(), chip.toMap());
    EXPECT_EQ(chips[u"trist"_qs][u"badge"_qs], u"2/5"_qs);
    EXPECT_TRUE(chips[u"trist"_qs][u"logged"_qs].toBool());
    // Logged without an intensity, so there is no badge, yet the chip still counts as logged.
    EXPECT_EQ(chips[u"calm"_qs][u"badge"_qs], QString());
    EXPECT_TRUE(chips[u"calm"_qs][u"logged"_qs].toBool());
    EXPECT_TRUE(chips[u"fericit"_qs][u"selected"_qs].toBool());
    EXPECT_FALSE(chips[u"anxios"_qs][u"logged"_qs].toBool());
}

TEST_F(Picker, TodaysLineNamesTheNewestNoteAndCountsFromTwo) {
    EXPECT_EQ(today.line(), QString());
    today.setEntries({note(1, "calm")});
    EXPECT_EQ(today.line(), u"Today: Calm"_qs);
    std::vector<MoodEntry> seven;
    // Counts down to keep the newest first; only note 7 is anxious, so the line must take its name
    // from the front of the list.
    for (qint64 id = 7; id >= 1; --id)
        seven.push_back(note(id, id == 7 ? "anxios" : "calm", {u"int:4"_qs}));
    today.setEntries(seven);
    EXPECT_EQ(today.line(), u"Today: Anxious (a lot) · 7 entries"_qs);
    // The tokens stop at kTokens, while the line still counts all seven entries.
    EXPECT_EQ(today.tokens().size(), TodayMoods::kTokens);
    EXPECT_EQ(today.newestDimension(), 0);
}

// The overlay with a scripted server: loads and saves wait for the test.
class Overlay : public zivazivu::testing::CurrentLocaleTest {
protected:
    Overlay() { clock.install(); }

    // Counts the call before it can fail, so that a test can tell a failed load from one never
    // made. As this is a coroutine, the exception is kept in the task and thrown where the task is
    // awaited, not at the call.
    QCoro::Task<std::vector<MoodEntry>> load() {
        ++loads;
        if (offline)
            throw std::runtime_error("offline");
        co_return std::vector<MoodEntry>{note(1, "calm")};
    }
    QCoro::Task<MoodEntry> save(WellbeingItem item, int intensity, QString) {
        // The bytes of toUtf8() live until the end of the whole expression, and note() has copied
        // them into a QString by then.
        co_return note(9, item.key.toUtf8().constData(), wellbeingTags(item.dimension, intensity));
    }

    ManualClock clock;
    bool offline = false;
    int loads = 0;
    std::vector<MoodEntry> saved;
    std::vector<MoodEntry> reported;
    // Declared last, so it is destroyed first: its services use the members above through this.
    WellbeingOverlayState overlay{WellbeingOverlayState::Services{
        [this] { return load(); },
        [this](WellbeingItem i, int n, QString t) { return save(std::move(i), n, std::move(t)); },
        [this](const MoodEntry& e) { saved.push_back(e); },
        [this](const MoodEntry& e) { reported.push_back(e); }}};
};

TEST_F(Overlay, ASaveClosesItAfter260MsAndReportsTheNoteOnce) {
    QSignalSpy closes(&overlay, &WellbeingOverlayState::closeRequested);
    overlay.start({}, QSizeF(1200, 800));
    EXPECT_EQ(overlay.today()->count(), 1);
    overlay.picker()->tapChip(u"anxios"_qs);
    overlay.picker()->dialValue(4);
    // Waits for the save itself; the delay before closing runs on the manual clock and has not
    // begun to pass yet.
    syncWait(overlay.picker()->doSave());
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_EQ(overlay.today()->count(), 2);
    // The saved note goes in front of the loaded one, as the newest.
    EXPECT_EQ(overlay.today()->entries().front().id, 9);
    EXPECT_TRUE(reported.empty());
    // One millisecond short of the delay nothing may have closed; the next one completes the 260.
    clock.advance(259ms);
    EXPECT_TRUE(closes.isEmpty());
    clock.advance(1ms);
    ASSERT_EQ(closes.size(), 1);
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_EQ(reported[0].tags, (QStringList{u"dim:emotional"_qs, u"int:4"_qs}));
    // Closing again after the delayed close must not ask a second time.
    overlay.close();
    EXPECT_EQ(closes.size(), 1);
}

TEST_F(Overlay, AClosePressedWithinTheDelayClosesOnceWithTheSavedNote) {
    QSignalSpy closes(&overlay, &WellbeingOverlayState::closeRequested);
    overlay.start({}, QSizeF(1200, 800));
    overlay.picker()->tapChip(u"calm"_qs);
    syncWait(overlay.picker()->doSave());
    clock.advance(100ms);
    overlay.close();
    // Goes well past the 260 ms, where the pending close would ask and report again if close() had
    // not settled it.
    clock.advance(1s);
    EXPECT_EQ(closes.size(), 1);
    EXPECT_EQ(reported.size(), 1u);
}

TEST_F(Overlay, ClosingWithoutASaveReportsNothingAndAnOfflineOpenStillWorks) {
    offline = true;
    overlay.start({}, QSizeF(1200, 800));
    EXPECT_EQ(loads, 1);
    EXPECT_EQ(overlay.today()->count(), 0);
    overlay.close();
    EXPECT_TRUE(reported.empty());
    // The same overlay can be started again after a close. Loading still fails, so the one note
    // counted at the end is the saved one.
    overlay.start({}, QSizeF(1200, 800));
    overlay.picker()->tapChip(u"odihnit"_qs);
    syncWait(overlay.picker()->doSave());
    EXPECT_EQ(overlay.today()->count(), 1);
}

TEST_F(Overlay, OpensOnTheCallersNotesOfTodayWhileItsOwnReadFails) {
    offline = true;
    TodayMoods card;
    card.setEntries({note(3, "obosit"), note(2, "calm")});
    // Passes the card's notes on before the overlay starts. The overlay's own read fails, so the
    // two notes seen below can only have come from the card.
    card.openCheckIn(QRectF(40, 600, 360, 72));
    overlay.start(QRectF(40, 600, 360, 72), QSizeF(1200, 800));
    ASSERT_EQ(overlay.today()->count(), 2);
    EXPECT_EQ(overlay.today()->entries().front().id, 3);
    overlay.close();
}

// The quick add and the home hold no notes of their own: they open on the
// notes of today read last, with the saves since, for that day and person.
TEST_F(Overlay, WithoutNotesOfItsOwnACallerOpensOnTodaysNotesKnown) {
    offline = true;
    QuickAddState quickAdd;
    const QList<QuickAction> actions = desktopQuickActions();
    const auto status = std::find_if(actions.begin(), actions.end(), [](const QuickAction& a) {
        return a.kind == QuickAction::Kind::Status;
    });
    ASSERT_NE(status, actions.end());
    const auto openFromQuickAdd = [&] {
        // The sheet is requested by its position in the list of actions, so the position is worked
        // out from the search above. The overlay is closed before returning, so that each call
        // opens it anew.
        EXPECT_TRUE(quickAdd.requestSheet(int(status - actions.begin())));
        overlay.start({}, QSizeF(1200, 800));
        std::vector<qint64> ids;
        for (const MoodEntry& entry : overlay.today()->entries())
            ids.push_back(entry.id);
        overlay.close();
        return ids;
    };

    WellbeingRequests& requests = WellbeingRequests::instance();
    ActiveProfileState& people = ActiveProfileState::instance();
    PatientProfile ana;
    ana.id = 11;
    PatientProfile elena;
    elena.id = 12;
    people.setProfilesForTesting({ana, elena}, ana);
    // Reported in the order 4, 5 and expected as 5, 4: the latest save goes to the front.
    requests.reportSaved(note(4, "calm"));
    requests.reportSaved(note(5, "obosit"));
    EXPECT_EQ(openFromQuickAdd(), (std::vector<qint64>{5, 4}));

    people.setProfilesForTesting({ana, elena}, elena);
    EXPECT_TRUE(openFromQuickAdd().empty()) << "another person's notes";
    // Going back to the first person brings the notes back, so switching only hides them.
    people.setProfilesForTesting({ana, elena}, ana);
    EXPECT_EQ(openFromQuickAdd(), (std::vector<qint64>{5, 4}));

    // Only the day changes here; the person and the saves stay the same.
    clock.advance(24h);
    EXPECT_TRUE(openFromQuickAdd().empty()) << "yesterday's notes";
    people.setProfilesForTesting({}, std::nullopt);
}

TEST(WellbeingGrowth, GrowsFromTheCentreOrFromTheCardThatAskedClampedToTheScreen) {
    struct Case {
        QRectF origin;
        QSizeF screen;
        QPointF point;
    };
    // The point is the card's centre measured from the screen's centre in halves of the screen. In
    // the third case the centre (100, 750) gives (100 - 500) / 500 = -0.8 and (750 - 400) / 400 =
    // 0.875. The last case would give 3 and -2.125 and is held to 1 and -1. An empty card or an
    // empty screen gives the centre, 0 and 0.
    const Case cases[] = {
        {{}, {1000, 800}, {0, 0}},
        {{100, 100, 200, 100}, {}, {0, 0}},
        {{0, 700, 200, 100}, {1000, 800}, {-0.8, 0.875}},
        {{400, 350, 200, 100}, {1000, 800}, {0, 0}},
        {{1900, -500, 200, 100}, {1000, 800}, {1, -1}},
    };
    for (const Case& c : cases) {
        const QPointF point = growthPoint(c.origin, c.screen);
        EXPECT_NEAR(point.x(), c.point.x(), 1e-9);
        EXPECT_NEAR(point.y(), c.point.y(), 1e-9);
    }
}

} // namespace
