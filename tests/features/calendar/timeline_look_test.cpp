/*
 * Pins down what the timeline shows for given data: the icons of symptoms and conditions, severity
 * colours, the labels of the header and the wrapping of row names. The header tests pass a window,
 * a day width and a date for today to timelineHeader, then reduce the returned labels to sets of
 * columns per kind, since the day width decides which kinds appear. Labels are written in the
 * current locale, which is shared state, so it has to be set before timelineHeader is called, and
 * the header fixture sets it back afterwards.
 */
#include "features/calendar/timeline_palette.h"
#include "features/symptoms/name_icons.h"
#include "l10n/current_locale.h"
#include "theme/design_glyphs.h"

#include <QFont>
#include <QFontMetricsF>

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

using namespace zivazivu;
using namespace Qt::StringLiterals;

namespace {

using Kind = HeaderLabel::Kind;

// The set drops order and repeats, so a size check on the result counts distinct columns, not
// labels.
std::set<int> columnsOf(const std::vector<HeaderLabel>& labels, Kind kind) {
    std::set<int> columns;
    for (const HeaderLabel& label : labels)
        if (label.kind == kind)
            columns.insert(label.column);
    return columns;
}

// Column numbers are relative to window.from, so they are turned into dates here; only then can
// the labels of two windows with different starts be compared.
std::set<QDate> labelledMondays(const TimelineWindow& window, double dayWidth, QDate today) {
    std::set<QDate> days;
    for (int column : columnsOf(timelineHeader(window, dayWidth, today), Kind::weekLabel))
        days.insert(window.from.addDays(column));
    return days;
}

} // namespace

// Case, diacritics and leading spaces do not matter, so "  ARSURI la stomac" still finds its row.
// A name without a matching stem, the empty one included, gets the table's fallback: 0xF101 for
// symptoms and 0xF505 for conditions.
TEST(TimelineIcons, PickTheFirstRowWithAStemInTheFoldedName) {
    struct Case {
        const char* name;
        char32_t symptom;
        char32_t condition;
    };
    const Case cases[] = {
        {"Amețeală", 0xF412, 0xF505},
        // "durer" (row 19) and "cap" (row 18): the earlier row wins.
        {"Durere de cap", 0xF1C6, 0xF505},
        {"Nas înfundat", 0xF598, 0xF505},
        {"Headache", 0xF101, 0xF505},
        {"", 0xF101, 0xF505},
        {"Hipertensiune arterială", 0xF358, 0xF358},
        {"Tiroidită", 0xF101, 0xF101},
        {"  ARSURI la stomac", 0xF2E9, 0xF505},
        {"Diabet zaharat tip 2", 0xF101, 0xF28B},
    };
    for (const Case& c : cases) {
        const QString name = QString::fromUtf8(c.name);
        EXPECT_EQ(symptomIcon(name), c.symptom) << c.name;
        EXPECT_EQ(conditionNameIcon(name), c.condition) << c.name;
    }
}

// Each name goes through both lookups, so the fallbacks are checked along with the matched rows. A
// new row in either table needs a name here that selects it, or its glyph goes unchecked.
TEST(TimelineIcons, EveryIconOfBothTablesHasOneEmbeddedGlyph) {
    const char* names[] = {"amet",    "ochi",     "urech",  "sange",   "arsur",     "febr",
                           "somn",    "oboseala", "tuse",   "inima",   "stomac",    "stres",
                           "piele",   "fata",     "spate",  "picior",  "mana",      "cap",
                           "durere",  "x",        "diabet", "alergie", "psoriazis", "gastrita",
                           "glaucom", "hernie"};
    for (const char* name : names) {
        EXPECT_FALSE(designGlyph(symptomIcon(QString::fromLatin1(name))).isEmpty()) << name;
        EXPECT_FALSE(designGlyph(conditionNameIcon(QString::fromLatin1(name))).isEmpty()) << name;
    }
    // Equal code points are one glyph across the two tables.
    EXPECT_EQ(designGlyph(symptomIcon(u"palpitații"_s)),
              designGlyph(conditionNameIcon(u"Hipertensiune"_s)));
    // Both sides resolve to 0xF101, as the cases above show: for the symptom it is the fallback,
    // for the condition a matched row.
    EXPECT_EQ(designGlyph(symptomIcon(u"Headache"_s)),
              designGlyph(conditionNameIcon(u"Tiroidită"_s)));
}

// The scale runs from 1 to 10 and values outside it are clamped: -3 takes the colour of 1, and 14
// that of 10. A missing severity has a colour of its own instead of a place on the scale.
TEST(TimelineSeverity, BlendsFiveStopsAndMarksTheMissingOne) {
    const std::pair<std::optional<double>, QRgb> cases[] = {
        {1.0, 0x22C55E},          {5.5, 0xF97316},  {10.0, 0x991B1B},
        {std::nullopt, 0xF26B5B}, {-3.0, 0x22C55E}, {14.0, 0x991B1B}};
    for (const auto& [severity, colour] : cases)
        EXPECT_EQ(timelineSeverityColor(severity).rgb(), QColor(colour).rgb())
            << severity.value_or(-1);
    // Halfway between the first two stops.
    const QColor between = timelineSeverityColor(1 + 9.0 / 8);
    EXPECT_EQ(between.red(), (0x22 + 0xEA + 1) / 2);
    EXPECT_EQ(between.green(), (0xC5 + 0xB3) / 2);
}

class TimelineHeader : public ::testing::Test {
protected:
    TimelineHeader() { CurrentLocale::set(u"en"_s, u"US"_s); }
    // Sets ro_RO whatever language was current, so a test may switch languages midway without
    // affecting the tests that run after it.
    ~TimelineHeader() override { CurrentLocale::set(u"ro"_s, u"RO"_s); }

    // 14 days from Monday 23 November 2026; the 1st of December is column 8.
    const TimelineWindow window{QDate(2026, 11, 23), 14};
    const QDate today{2026, 11, 27};
};

TEST_F(TimelineHeader, NamesEveryDayFromThirtyPointsOn) {
    const auto wide = timelineHeader(window, 30, today);
    EXPECT_EQ(columnsOf(wide, Kind::monthName), (std::set<int>{8}));
    // One of the 14 columns goes without a weekday, while each of them keeps its day number.
    EXPECT_EQ(columnsOf(wide, Kind::weekday).size(), 13u);
    EXPECT_EQ(columnsOf(wide, Kind::dayNumber).size(), 14u);
    for (const HeaderLabel& label : wide) {
        if (label.kind == Kind::weekday && label.column == 0) {
            EXPECT_EQ(label.text, u"Mon"_s);
        }
    }
}

// Arabic names a weekday in a whole word ("الأربعاء"): too wide for its
// column, it takes its one-letter form; a name that fits stays as it is.
TEST_F(TimelineHeader, AWeekdayTooWideForItsColumnTakesItsNarrowForm) {
    // fittedLabel measures with these metrics, so the width passed in decides the outcome: 8 is
    // too little for the Arabic names, 1000 is enough for them.
    const QFontMetricsF metrics{QFont(u"Inter"_s, 10)};
    CurrentLocale::set(u"ar"_s, {});
    for (const HeaderLabel& label : timelineHeader(window, 30, today)) {
        if (label.kind != Kind::weekday)
            continue;
        ASSERT_FALSE(label.narrow.isEmpty());
        EXPECT_EQ(label.narrow.size(), 1) << label.narrow.toStdString();
        EXPECT_EQ(fittedLabel(label, metrics, 8), label.narrow) << label.text.toStdString();
        EXPECT_EQ(fittedLabel(label, metrics, 1000), label.text);
    }
    // A label's text is fixed when the label is made, so the header has to be built again after
    // the switch to English.
    CurrentLocale::set(u"en"_s, u"US"_s);
    for (const HeaderLabel& label : timelineHeader(window, 30, today)) {
        if (label.kind == Kind::weekday) {
            EXPECT_EQ(fittedLabel(label, metrics, 28), label.text) << label.text.toStdString();
        }
    }
}

// 29 lies just under the limit for weekday names, and 15 still has room for day numbers, which are
// gone at 14 in the next test. Column 0 gets a month name here, without which nothing would tell
// which month the numbers from 23 on belong to.
TEST_F(TimelineHeader, BelowThirtyNamesOnlyTheFirstColumnAndTheFirstOfAMonth) {
    for (double width : {29.0, 15.0}) {
        const auto labels = timelineHeader(window, width, today);
        EXPECT_EQ(columnsOf(labels, Kind::monthName), (std::set<int>{0, 8})) << width;
        EXPECT_TRUE(columnsOf(labels, Kind::weekday).empty()) << width;
        EXPECT_EQ(columnsOf(labels, Kind::dayNumber).size(), 14u) << width;
        for (const HeaderLabel& label : labels) {
            if (label.kind == Kind::dayNumber) {
                // The window starts on a Monday, so columns 0 and 7 are its Mondays and the bold
                // ones; today, in column 4, is not bold.
                EXPECT_EQ(label.bold, label.column % 7 == 0) << width << " " << label.column;
            }
        }
    }
}

TEST_F(TimelineHeader, NarrowDaysLabelMondaysAwayFromToday) {
    // The window starts on a Monday, so its Mondays are columns 0, 7, 14 and 21, and the 18th is
    // column 16.
    const TimelineWindow month{QDate(2026, 11, 2), 28};
    // Today on Wednesday 18 November: the Monday two columns before is
    // within 50 points of it, the others are labelled.
    const auto labels = timelineHeader(month, 14, QDate(2026, 11, 18));
    // At 14 points a day, column 14 is 28 points from today and gives way, while column 21 is 70
    // points away and stays.
    EXPECT_EQ(columnsOf(labels, Kind::weekLabel), (std::set<int>{0, 7, 21}));
    EXPECT_EQ(columnsOf(labels, Kind::todayChip), (std::set<int>{16}));
    EXPECT_TRUE(columnsOf(labels, Kind::dayNumber).empty());
    // Today outside the window suppresses nothing.
    EXPECT_EQ(columnsOf(timelineHeader(month, 14, QDate(2027, 1, 4)), Kind::weekLabel),
              (std::set<int>{0, 7, 14, 21}));
}

// A Monday's label is its day and month as each language writes them.
TEST_F(TimelineHeader, NarrowDaysNameTheirMondaysInTheLanguagesOwnForm) {
    // Column 0 is a Monday, and the today passed below lies outside the window, so it cannot
    // suppress the label that is compared.
    const TimelineWindow month{QDate(2026, 10, 12), 28};
    struct Case {
        const char* language;
        const char* first;
    };
    for (const Case& c : {Case{"ro", "12 oct."}, Case{"de", "12. Okt."}, Case{"en", "Oct 12"}}) {
        SCOPED_TRACE(c.language);
        CurrentLocale::set(QLocale(QString::fromLatin1(c.language)));
        const auto labels = timelineHeader(month, 14, QDate(2027, 1, 4));
        const auto first = std::find_if(labels.begin(), labels.end(), [](const HeaderLabel& l) {
            return l.kind == Kind::weekLabel;
        });
        // find_if gives end() when there is no week label; ASSERT leaves the test before first is
        // dereferenced.
        ASSERT_NE(first, labels.end());
        EXPECT_EQ(first->text, QString::fromUtf8(c.first));
    }
    CurrentLocale::set(QLocale(u"ro"_s));
}

// At 5 points a day, every second Monday is labelled, counted from the fixed Monday 5 January
// 2026. 7 September is 245 days later, no multiple of 14, so the first label falls on 14
// September, at 252 days. Counting from the window's start instead could make labels jump as it
// moves.
TEST_F(TimelineHeader, EveryOtherMondayKeepsItsLabelWhenTheWindowMoves) {
    const QDate away(2030, 1, 1);
    const TimelineWindow first{QDate(2026, 9, 7), 112};
    const TimelineWindow moved{first.from.addDays(56), 112};
    const std::set<QDate> before = labelledMondays(first, 5, away);
    const std::set<QDate> after = labelledMondays(moved, 5, away);
    ASSERT_FALSE(before.empty());
    for (const QDate& day : before)
        EXPECT_EQ(daysBetween(QDate(2026, 1, 5), day) % 14, 0) << day.toString().toStdString();
    std::set<QDate> shared;
    for (const QDate& day : before)
        if (day >= moved.from)
            shared.insert(day);
    // Both sets are cut to the overlap of the windows, less the last ten days of the first. That
    // window ends on 27 December, so the limit is the 17th: 21 December drops out, and 9 November,
    // 23 November and 7 December remain as the three.
    std::set<QDate> sharedAfter;
    for (const QDate& day : after)
        if (day <= first.to().addDays(-10))
            sharedAfter.insert(day);
    std::set<QDate> sharedBefore;
    for (const QDate& day : shared)
        if (day <= first.to().addDays(-10))
            sharedBefore.insert(day);
    EXPECT_EQ(sharedBefore, sharedAfter);
    EXPECT_EQ(sharedAfter.size(), 3u);
}

// A row's name breaks between its words onto a second line before it is
// cut, and only what the second line has no room for, or a word wider than
// the row, is cut.
TEST(TimelineRowLabel, WrapsOntoASecondLineBeforeItIsCut) {
    QFont font(u"Inter"_s);
    font.setPixelSize(13);
    const QFontMetricsF metrics(font);
    const QString word = u"Hipertensiune"_s;
    // The width comes from the measured word, so the cases do not rest on the exact size of the
    // letters: the first word fits with 4 to spare, and a second word does not fit beside it.
    const double width = metrics.horizontalAdvance(word) + 4;
    struct Case {
        QString name;
        QStringList lines;
        // False once text was cut; a name that merely wrapped is still whole.
        bool whole;
    };
    const QString longTail = u"arterială esențială secundară"_s;
    // The cut tail is elided with the same metrics and width as the row, so the dots fall in the
    // same place. An empty name gives one empty line, not an empty list.
    const Case cases[] = {
        {u"Migrenă"_s, {u"Migrenă"_s}, true},
        {u"Hipertensiune arterială"_s, {word, u"arterială"_s}, true},
        {word + u' ' + longTail,
         {word, metrics.elidedText(longTail, Qt::ElideRight, width)},
         false},
        {u""_s, {u""_s}, true},
    };
    for (const Case& c : cases) {
        const RowLabel label = wrappedRowLabel(c.name, font, width, 2);
        EXPECT_EQ(label.lines, c.lines) << c.name.toStdString();
        EXPECT_EQ(label.whole, c.whole) << c.name.toStdString();
        for (const QString& line : label.lines)
            EXPECT_LE(metrics.horizontalAdvance(line), width) << line.toStdString();
    }
    // One word wider than the row is cut where it runs out, never broken
    // inside onto a second line.
    const RowLabel single = wrappedRowLabel(u"Spondilartropatie"_s, font, 40, 2);
    EXPECT_EQ(single.lines,
              QStringList{metrics.elidedText(u"Spondilartropatie"_s, Qt::ElideRight, 40)});
    EXPECT_FALSE(single.whole);
}
