/*
 * Checks the rules behind the conditions screens without opening a window: colours, labels, card
 * texts, pregnancy dates and the body a form sends. Most tests are tables of cases, each passed
 * through one function and compared with an expected value written out by hand. The label tests
 * pass their language in directly instead of relying on the one currently set. The form rules come
 * in two steps: the form's values first become a fixed list of keys with nulls, and for a new
 * condition that list then becomes an input with only the set fields.
 */
#include "features/conditions/condition_form_rules.h"
#include "features/conditions/condition_views.h"
#include "features/conditions/condition_visuals.h"
#include "support/local_time.h"

#include "l10n/locale_format.h"
#include "l10n/t.h"
#include "support/manual_clock.h"

#include <gtest/gtest.h>

using namespace zivazivu;
using namespace Qt::StringLiterals;
using zivazivu::testing::local;

namespace {

// A missing key and a key with a null value must not look alike, since the body is meant to send
// nulls. A missing one therefore fails the test here, although the empty QVariant returned would
// also count as null. ADD_FAILURE is used because an ASSERT can't stand in a function that returns
// a value.
QVariant valueOf(const ConditionChanges& body, const QString& key) {
    for (const auto& [k, v] : body)
        if (k == key)
            return v;
    ADD_FAILURE() << "no key " << key.toStdString();
    return {};
}

// The spaces around the name are there to show that the body trims it.
ConditionFormValues illness() {
    return {.name = u" Astm "_s, .kind = u"illness"_s, .status = u"chronic"_s};
}

} // namespace

TEST(ConditionColours, TheStoredKeyWinsElseAPregnancyIsPinkElseTheNamePicks) {
    // Each row drops to the next rule only when the one before doesn't apply. "purple" and "Teal"
    // aren't accepted as keys, so the first falls to the pregnancy's pink and the second to the
    // name's colour, the same amber as "abc" without a key. Names are compared in lower case but
    // not trimmed: "ASTHMA" matches "Asthma", while " Asthma" gets another colour. An empty name
    // still gets a colour.
    struct Case {
        std::optional<QString> key;
        QString name;
        bool pregnancy;
        const char* expected;
    } cases[] = {
        {u"teal"_s, u"Sarcină"_s, true, "teal"},
        {u"purple"_s, u"Sarcină"_s, true, "pink"},
        {std::nullopt, u"Asthma"_s, false, "cyan"},
        {std::nullopt, u"ASTHMA"_s, false, "cyan"},
        {std::nullopt, u" Asthma"_s, false, "rose"},
        {std::nullopt, u"abc"_s, false, "amber"},
        {std::nullopt, u""_s, false, "green"},
        // The root locale's lower case: İ becomes i and a combining dot.
        {std::nullopt, u"İstanbul"_s, false, "rose"},
        // One code point for a surrogate pair.
        {std::nullopt, u"😀x"_s, false, "orange"},
        {u"Teal"_s, u"abc"_s, false, "amber"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        EXPECT_EQ(conditionPaletteFor(c.key, c.name, c.pregnancy).key,
                  QString::fromUtf8(c.expected));
    }
    EXPECT_EQ(conditionPaletteFor(std::nullopt, u"abc"_s, false).middle(), QColor(0xD97706));
}

TEST(ConditionLabels, StatusFollowsKindThenStatusThenActivity) {
    const auto t = localizationsFor(QLocale(u"en"_s));
    // A pregnancy ignores its stored status, so one marked chronic but no longer active reads as
    // ended. For an illness a stored status wins over the activity: "resolved" stays resolved even
    // while active. Only without a status does the activity decide.
    struct Case {
        const char* kind;
        std::optional<QString> status;
        bool active;
        QString expected;
    } cases[] = {
        {"pregnancy", u"chronic"_s, false, t->cdStatusEnded()},
        {"pregnancy", std::nullopt, true, t->cdStatusOngoing()},
        {"illness", u"chronic"_s, false, t->cdStatusChronic()},
        {"illness", u"resolved"_s, true, t->cdStatusResolved()},
        {"illness", u"active"_s, true, t->cdStatusActive()},
        {"illness", std::nullopt, true, t->cdStatusActive()},
        {"illness", std::nullopt, false, t->cdStatusEnded()},
    };
    for (const Case& c : cases) {
        ConditionEntry e;
        e.kind = QString::fromLatin1(c.kind);
        e.status = c.status;
        e.isActive = c.active;
        EXPECT_EQ(conditionStatusLabel(*t, e), c.expected) << c.kind;
    }
    // Kinds are compared with their case, so "Treatment" is an unknown one and is shown as an
    // illness, by label and icon alike.
    EXPECT_EQ(conditionKindLabel(*t, u"Treatment"_s), t->cdKindIllness());
    EXPECT_EQ(conditionKindIcon(u"Treatment"_s), conditionKindIcon(u"illness"_s));
    // "lab" has no label of its own here and takes the one for symptoms.
    EXPECT_EQ(timelineTypeLabel(*t, u"lab"_s), t->imRingSymptoms());
    EXPECT_EQ(linkTypeColor(u"lab"_s), QColor(0xF59E0B));
}

TEST(ConditionCard, ItsChipsCountEachLinkTypeInTheLanguagesForm) {
    ConditionEntry e;
    e.kind = u"illness"_s;
    // The zero count must give no chip, so five entries become four. The chips keep the order of
    // this list.
    e.linkCounts = {{u"medication"_s, 1},
                    {u"document"_s, 1},
                    {u"event"_s, 3},
                    {u"memory_fact"_s, 0},
                    {u"symptom"_s, 21}};
    const struct {
        const char* language;
        QStringList chips;
    } cases[] = {
        {"ro", {u"un medicament"_s, u"un document"_s, u"3 programări"_s, u"21 de simptome"_s}},
        {"en", {u"1 medication"_s, u"1 document"_s, u"3 appointments"_s, u"21 symptoms"_s}},
        {"ru", {u"1 лекарство"_s, u"1 документ"_s, u"3 приёма"_s, u"21 симптом"_s}},
    };
    for (const auto& c : cases) {
        const QLocale locale(QString::fromLatin1(c.language));
        const QVariantList chips = conditionView(e, *localizationsFor(locale),
                                                 LocaleFormat(QString::fromLatin1(c.language)))
                                       .value(u"chips"_s)
                                       .toList();
        QStringList texts;
        for (const QVariant& chip : chips)
            texts << chip.toMap().value(u"text"_s).toString();
        EXPECT_EQ(texts, c.chips) << c.language;
    }
}

// A date its source gave as a year or a month alone is shown as such, not as
// the first day the record keeps it under.
TEST(ConditionCard, ADateReadsAtThePrecisionItWasGiven) {
    const struct {
        const char* json;
        const char* line;
    } cases[] = {
        {R"({"id":1,"onset_date":"2015-01-01","onset_date_precision":"year"})", "since 2015"},
        {R"({"id":1,"onset_date":"2015-01-01","onset_date_precision":"month"})", "since Jan 2015"},
        {R"({"id":1,"onset_date":"2015-01-01"})", "since Jan 1, 2015"},
        {R"({"id":1,"onset_date":"2012-01-01","onset_date_precision":"year",
             "end_date":"2013-03-01","end_date_precision":"month","status":"resolved"})",
         "since 2012 · until Mar 2013"},
    };
    for (const auto& c : cases) {
        const ConditionEntry e = ConditionEntry::fromJson(boost::json::parse(c.json).as_object());
        const QString subtitle =
            conditionView(e, *localizationsFor(QLocale(u"en"_s)), LocaleFormat(u"en"_s))
                .value(u"subtitle"_s)
                .toString();
        // Only the end is compared, so whatever the subtitle puts before the dates isn't tested
        // here.
        EXPECT_TRUE(subtitle.endsWith(QString::fromUtf8(c.line))) << subtitle.toStdString();
    }
}

TEST(ConditionLabels, ALinkCountTakesItsNounsFormInTheLanguage) {
    const struct {
        const char* language;
        const char* type;
        int count;
        const char* expected;
    } cases[] = {
        {"en", "event", 1, "1 appointment"},
        {"en", "memory_fact", 3, "3 remembered facts"},
        {"ro", "document", 20, "20 de documente"},
        {"ru", "medication", 5, "5 лекарств"},
        {"ru", "event", 21, "21 приём"},
        {"cs", "memory_fact", 2, "2 zapamatované údaje"},
        {"pl", "lab", 22, "22 objawy"},
        {"ar", "event", 2, "موعدان"},
    };
    for (const auto& c : cases) {
        const auto t = localizationsFor(QLocale(QString::fromLatin1(c.language)));
        EXPECT_EQ(linkCountLabel(*t, QString::fromLatin1(c.type), c.count).toStdString(),
                  c.expected)
            << c.language << " " << c.type;
    }
}

TEST(PregnancyArithmetic, CountsWholeCalendarDaysAcrossTheClockChanges) {
    struct Case {
        const char* name;
        std::optional<QDateTime> due;
        std::optional<QDateTime> start;
        QDate today;
        // The values are, in order, the week, the day within it, the trimester, the due date and
        // the days left. Weeks count from 1 and days from 0.
        PregnancyInfo expected;
    } cases[] = {
        {"the first day",
         std::nullopt,
         local(2025, 1, 1),
         QDate(2025, 1, 1),
         {1, 0, 1, QDate(2025, 10, 8), 280}},
        {"the due day",
         std::nullopt,
         local(2025, 1, 1),
         QDate(2025, 10, 8),
         {41, 0, 3, QDate(2025, 10, 8), 0}},
        {"over the spring change",
         std::nullopt,
         local(2025, 3, 1),
         QDate(2025, 4, 5),
         {6, 0, 1, QDate(2025, 12, 6), 245}},
        {"over the autumn change",
         std::nullopt,
         local(2025, 10, 20),
         QDate(2025, 11, 3),
         {3, 0, 1, QDate(2026, 7, 27), 266}},
        {"before the start",
         local(2026, 1, 1),
         std::nullopt,
         QDate(2025, 1, 1),
         {1, 0, 1, QDate(2026, 1, 1), 365}},
        {"long past the due date",
         local(2024, 1, 1),
         std::nullopt,
         QDate(2025, 2, 4),
         {42, 1, 3, QDate(2024, 1, 1), -400}},
        {"the due date wins",
         local(2025, 6, 1),
         local(2020, 1, 1),
         QDate(2025, 6, 1),
         {41, 0, 3, QDate(2025, 6, 1), 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<PregnancyInfo> info = pregnancyFrom(c.due, c.start, c.today);
        ASSERT_TRUE(info);
        EXPECT_EQ(*info, c.expected);
    }
    // With neither a due date nor a start there is nothing to count from, so the result is empty.
    EXPECT_FALSE(pregnancyFrom(std::nullopt, std::nullopt, QDate(2025, 1, 1)));

    // Week n begins (n - 1) * 7 days after the start, so week 14 is day 91. The pairs sit on both
    // sides of each change of trimester.
    for (const auto& [week, trimester] : {std::pair{13, 1}, {14, 2}, {27, 2}, {28, 3}}) {
        const QDate start(2025, 1, 1);
        const auto info =
            pregnancyFrom(std::nullopt, local(2025, 1, 1), start.addDays((week - 1) * 7));
        EXPECT_EQ(info->week, week);
        EXPECT_EQ(info->trimester, trimester) << week;
    }
    // Progress is the part of the 280 days that has passed, kept between 0 and 1. With 140 days
    // left it is 0.5; with 300 left it would be negative and is held at 0, and past the due date
    // it stays at 1.
    for (const auto& [daysLeft, progress] :
         {std::pair{300, 0.0}, {280, 0.0}, {140, 0.5}, {0, 1.0}, {-5, 1.0}})
        EXPECT_DOUBLE_EQ(pregnancyProgress({1, 0, 1, QDate(), daysLeft}), progress) << daysLeft;
}

TEST(PregnancyArithmetic, TodayIsTheLocalDay) {
    // 22:30 UTC on 30 March 2025 is already 31 March in Bucharest (UTC+3).
    zivazivu::testing::ManualClock clock{QDateTime(QDate(2025, 3, 30), QTime(22, 30), Qt::UTC)};
    clock.install();
    // No day is passed here, so the function takes today from the clock. Counted in UTC it would
    // still be the 30th, which would give day 0 and 280 days left.
    const auto info = pregnancyFrom(std::nullopt, local(2025, 3, 30));
    EXPECT_EQ(info->day, 1);
    EXPECT_EQ(info->daysLeft, 279);
}

TEST(ConditionForm, OffersPregnancyWhereItIsRelevantOrAlreadyOne) {
    const QStringList all{u"illness"_s, u"treatment"_s, u"pregnancy"_s, u"other"_s};
    const QStringList three{u"illness"_s, u"treatment"_s, u"other"_s};
    ConditionEntry pregnancy;
    pregnancy.kind = u"pregnancy"_s;
    EXPECT_EQ(offeredConditionKinds(true, nullptr), all);
    EXPECT_EQ(offeredConditionKinds(false, nullptr), three);
    // A condition that already is a pregnancy keeps that kind on offer even where it would
    // otherwise be left out. Without it the form couldn't show the kind the entry has.
    EXPECT_EQ(offeredConditionKinds(false, &pregnancy), all);
}

TEST(ConditionForm, SendsNineKeysByTheBodyRules) {
    const QDate today(2025, 6, 10);
    // Only the name, kind and status are set here, yet all nine keys are expected, in this order.
    // The others are sent as null and not left out.
    const ConditionChanges body = conditionFormBody(illness(), today);
    QStringList keys;
    for (const auto& [key, v] : body)
        keys << key;
    EXPECT_EQ(keys, (QStringList{u"name"_s, u"kind"_s, u"status"_s, u"onset_date"_s, u"end_date"_s,
                                 u"due_date"_s, u"color"_s, u"note"_s, u"care_contact_id"_s}));
    EXPECT_EQ(valueOf(body, u"name"_s).toString(), u"Astm"_s);
    EXPECT_TRUE(valueOf(body, u"note"_s).isNull());

    // For a pregnancy the status comes from the end date and not from what was picked: an end
    // today or earlier means resolved, a later one or none means active. An end counts only when
    // an existing entry is edited, so the third case loses the January date and stays active.
    // Other kinds keep the picked status but drop the due date.
    struct Case {
        const char* name;
        ConditionFormValues values;
        const char* status;
        std::optional<QDate> end;
        std::optional<QDate> due;
    } cases[] = {
        {"a pregnancy ending today has ended",
         {.name = u"S"_s,
          .kind = u"pregnancy"_s,
          .status = u"chronic"_s,
          .end = today,
          .due = QDate(2025, 9, 1),
          .editing = true},
         "resolved",
         today,
         QDate(2025, 9, 1)},
        {"a pregnancy ending tomorrow goes on",
         {.name = u"S"_s,
          .kind = u"pregnancy"_s,
          .status = u"resolved"_s,
          .end = today.addDays(1),
          .editing = true},
         "active",
         today.addDays(1),
         std::nullopt},
        {"a new pregnancy has no end, whatever was picked as Until",
         {.name = u"S"_s,
          .kind = u"pregnancy"_s,
          .status = u"resolved"_s,
          .end = QDate(2025, 1, 1),
          .due = QDate(2025, 9, 1)},
         "active",
         std::nullopt,
         QDate(2025, 9, 1)},
        {"a pregnancy turned treatment loses its due date",
         {.name = u"S"_s,
          .kind = u"treatment"_s,
          .status = u"chronic"_s,
          .due = QDate(2025, 9, 1),
          .editing = true},
         "chronic",
         std::nullopt,
         std::nullopt},
    };
    // Today is passed in as a fixed date, so the step from an end today to one tomorrow doesn't
    // depend on when the test runs.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ConditionChanges b = conditionFormBody(c.values, today);
        EXPECT_EQ(valueOf(b, u"status"_s).toString(), QString::fromLatin1(c.status));
        EXPECT_EQ(valueOf(b, u"end_date"_s).isNull(), !c.end);
        if (c.end) {
            EXPECT_EQ(valueOf(b, u"end_date"_s).toDate(), *c.end);
        }
        // Only whether a due date is sent is compared here, not which one.
        EXPECT_EQ(valueOf(b, u"due_date"_s).isNull(), !c.due);
    }
}

TEST(ConditionForm, ANewConditionSendsOnlyWhatIsSet) {
    ConditionFormValues values = illness();
    values.start = QDate(2025, 2, 1);
    values.doctorId = 4;
    // The same body as above goes through the second step, where its nulls become fields without a
    // value.
    const ConditionInput input = conditionInputFrom(conditionFormBody(values, QDate(2025, 6, 10)));
    EXPECT_EQ(input.name, u"Astm"_s);
    EXPECT_EQ(input.status, u"chronic"_s);
    EXPECT_EQ(input.onsetDate, QDate(2025, 2, 1));
    // One check covers the four fields: a single set one makes the whole condition true and fails
    // it.
    EXPECT_FALSE(input.endDate || input.dueDate || input.color || input.note);
    EXPECT_EQ(input.careContactId, 4);
}

TEST(ConditionForm, APickerRangeWidensToAStoredDate) {
    const QDate today(2025, 6, 10);
    const DatePickerRange start = datePickerRange(std::nullopt, false, today);
    // Without a stored date the picker opens on today and reaches from 1940 to 366 days ahead,
    // here 11 June 2026. Passing true as the second argument extends the end to 1095 days.
    EXPECT_EQ(start.first, QDate(1940, 1, 1));
    EXPECT_EQ(start.last, today.addDays(366));
    EXPECT_EQ(start.initial, today);
    EXPECT_EQ(datePickerRange(std::nullopt, true, today).last, today.addDays(1095));
    // A stored date outside the usual range moves the nearer bound out to itself, so the picker
    // can open on it: 1931 moves the first day, 2030 the last.
    const DatePickerRange old = datePickerRange(QDate(1931, 5, 2), false, today);
    EXPECT_EQ(old.first, QDate(1931, 5, 2));
    EXPECT_EQ(old.initial, QDate(1931, 5, 2));
    const DatePickerRange far = datePickerRange(QDate(2030, 1, 1), false, today);
    EXPECT_EQ(far.last, QDate(2030, 1, 1));
}
