/*
 * Checks how deriveMilestones turns a record snapshot into dated milestones, newest first. The
 * tests start from snapshot(), fill in one or two kinds of entry and compare the titles, details
 * and dates that come back. The snapshot's loadedAt plays the part of now and separates what has
 * happened from what is still planned. Results are read by position, so list[0] is the latest
 * milestone whatever the order of the input. Most expected wording comes from T(), which keeps
 * those checks independent of the language in use.
 */
#include "features/medical_history/history_insights.h"
#include "record_builders.h"

#include "l10n/current_locale.h"
#include "l10n/t.h"

#include <gtest/gtest.h>

namespace zivazivu::testing {
namespace {

// A fixed moment instead of the real clock, so that entries set an hour or a day away from it stay
// past or future on whatever day the tests run.
const QDateTime kMilestonesNow = at(2026, 4, 15, 10, 0);

HistorySnapshot snapshot() {
    HistorySnapshot s;
    s.loadedAt = kMilestonesNow;
    return s;
}

// onset and created are kept apart because either one can date the milestone; see the entry below
// that has only a creation date.
DiseaseEntry condition(const char* name, std::optional<QString> status,
                       std::optional<QDateTime> onset, std::optional<QDateTime> created = {}) {
    DiseaseEntry d;
    d.name = QString::fromUtf8(name);
    d.status = std::move(status);
    d.onsetDate = onset;
    d.createdAt = created;
    return d;
}

TEST(Milestones, AnEmptyRecordHasNone) {
    EXPECT_TRUE(deriveMilestones(snapshot()).empty());
}

TEST(Milestones, ConditionsCarryTheirStatusWhenItIsKnown) {
    const auto t = T();
    // Letter case is ignored but nothing else is: "ACTIVE" matches, while "active " with its
    // trailing space and the Romanian "activă" don't. An unknown status costs only the detail; the
    // milestone itself stays.
    struct Case {
        std::optional<QString> status;
        std::optional<QString> detail;
    } cases[] = {
        {QStringLiteral("active"), t->hiActiva()},
        {QStringLiteral("ACTIVE"), t->hiActiva()},
        {QStringLiteral("active "), std::nullopt},
        {QStringLiteral("Chronic"), t->cdStatusChronic()},
        {QStringLiteral("resolved"), t->cdStatusResolved()},
        {QStringLiteral("activă"), std::nullopt},
        {std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.status.value_or(QStringLiteral("(none)")).toStdString());
        HistorySnapshot s = snapshot();
        s.diseases = {condition("Astm", c.status, at(2022, 1, 1))};
        const auto list = deriveMilestones(s);
        ASSERT_EQ(list.size(), 1u);
        EXPECT_EQ(list[0].detail, c.detail);
    }
    // Without an onset the creation date is used. The entry with neither date has no place on a
    // timeline and yields nothing, so one milestone comes from two conditions.
    HistorySnapshot s = snapshot();
    s.diseases = {condition("Fără dată", std::nullopt, std::nullopt),
                  condition("Din fișă", std::nullopt, std::nullopt, at(2025, 9, 14))};
    const auto list = deriveMilestones(s);
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].date, at(2025, 9, 14));
}

TEST(Milestones, TreatmentsStartAndEndNotInTheFuture) {
    const auto medication = [](std::optional<QDateTime> start, std::optional<QDateTime> end) {
        MedicationEntry m;
        m.name = QStringLiteral("Amoxicilină");
        m.startDate = start;
        m.endDate = end;
        return m;
    };
    // One medication can give two milestones, one for its start and one for its end. An end equal
    // to now counts as reached, one a day later doesn't, and a medication without dates gives
    // none.
    struct Case {
        const char* name;
        MedicationEntry medication;
        std::size_t count;
    } cases[] = {
        {"started and ended", medication(at(2026, 1, 1), at(2026, 1, 10)), 2},
        {"ends tomorrow", medication(at(2026, 1, 1), kMilestonesNow.addDays(1)), 1},
        {"ends exactly now", medication(at(2026, 1, 1), kMilestonesNow), 2},
        {"no date at all", medication(std::nullopt, std::nullopt), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HistorySnapshot s = snapshot();
        s.medications = {c.medication};
        const auto list = deriveMilestones(s);
        ASSERT_EQ(list.size(), c.count);
        for (const Milestone& m : list)
            EXPECT_EQ(m.title, QStringLiteral("Amoxicilină"));
        // The end is the later date, so it comes first in the list and the start second.
        if (c.count == 2) {
            EXPECT_EQ(list[0].detail, T()->hiTratamentIncheiat());
            EXPECT_EQ(list[1].detail, T()->hiTratamentInceput());
        }
    }
}

TEST(Milestones, OnlyLabAndScanDocumentsCount) {
    const auto typed = [](std::optional<QString> type) {
        MedicalDocumentEntry d = document(1, QStringLiteral("Buletin"), at(2026, 2, 1));
        d.documentType = std::move(type);
        return d;
    };
    const auto t = T();
    // "LAB_Result" counts as a lab document, so the match ignores case and accepts more than the
    // bare word "lab".
    struct Case {
        std::optional<QString> type;
        std::optional<QString> detail;
    } cases[] = {
        {QStringLiteral("lab"), t->rsAnalize()},
        {QStringLiteral("LAB_Result"), t->rsAnalize()},
        {QStringLiteral("scan"), t->cdsInvestigatie()},
        {QStringLiteral("discharge"), std::nullopt},
        {std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type.value_or(QStringLiteral("(none)")).toStdString());
        HistorySnapshot s = snapshot();
        s.documents = {typed(c.type)};
        const auto list = deriveMilestones(s);
        // Here an unknown type removes the whole milestone, unlike an unknown condition status,
        // which removes only the detail.
        ASSERT_EQ(list.size(), c.detail ? 1u : 0u);
        if (c.detail) {
            EXPECT_EQ(list[0].detail, c.detail);
        }
    }
}

TEST(Milestones, LabsWithoutADocumentMakeOneMilestonePerDay) {
    HistorySnapshot s = snapshot();
    // Three results of 1 March have no document and form one group, even though the LDL of
    // February stands between them in the list. CRP is from the same day but names document 77, so
    // it isn't counted: the title says 3 markers, not 4.
    s.labs = {lab(1, QStringLiteral("TSH"), 2, at(2026, 3, 1, 8)),
              lab(2, QStringLiteral("FT4"), 1, at(2026, 3, 1, 9)),
              lab(3, QStringLiteral("LDL"), 90, at(2026, 2, 1, 8)),
              lab(4, QStringLiteral("HDL"), 50, at(2026, 3, 1, 10)),
              lab(5, QStringLiteral("CRP"), 1, at(2026, 3, 1, 10), 77)};
    const auto list = deriveMilestones(s);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].title, T()->plMarkers(3));
    // The group is dated by its 08:00 result, not by the 09:00 or 10:00 one.
    EXPECT_EQ(list[0].date, at(2026, 3, 1, 8));
    // A day with a single result is titled with that marker's name instead of a count.
    EXPECT_EQ(list[1].title, QStringLiteral("LDL"));
    EXPECT_EQ(list[1].detail, T()->rsAnalize());
}

TEST(Milestones, PastConsultationsEmergenciesAndTheFirstConversation) {
    const auto event = [](EventCategory category, QDateTime start) {
        CalendarScheduledEvent e;
        e.title = QStringLiteral("Vizită");
        e.category = category;
        e.startTime = start;
        return e;
    };
    const auto conversation = [](QDateTime created) {
        journal::Conversation c;
        c.createdAt = created;
        return c;
    };
    HistorySnapshot s = snapshot();
    // Only two of the five events count: the appointment an hour ago and the emergency. The
    // appointment an hour ahead is still to come, and the analysis and mood categories make no
    // milestone even when past.
    s.events = {event(EventCategory::appointment, kMilestonesNow.addSecs(-3600)),
                event(EventCategory::appointment, kMilestonesNow.addSecs(3600)),
                event(EventCategory::emergency, at(2026, 1, 1)),
                event(EventCategory::analysis, at(2026, 1, 2)),
                event(EventCategory::mood, at(2026, 1, 3))};
    // The earliest conversation stands in the middle, so taking the first or the last of the list
    // would give the wrong date.
    s.conversations = {conversation(at(2025, 6, 1)), conversation(at(2025, 5, 1)),
                       conversation(at(2025, 7, 1))};
    const auto t = T();
    const auto list = deriveMilestones(s);
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0].detail, t->asConsultatie());
    EXPECT_EQ(list[1].detail, t->hiUrgenta());
    EXPECT_EQ(list[2].title, t->hiPrimaConversatieCuAsistentul());
    EXPECT_EQ(list[2].date, at(2025, 5, 1));
    EXPECT_FALSE(list[2].detail);
}

TEST(Milestones, AllAreListedNewestFirst) {
    HistorySnapshot s = snapshot();
    // 7 and 20 share no factor, so (i * 7) % 20 takes each value from 0 to 19 once: 2000, 2007,
    // 2014, 2001 and so on. The input is thus twenty distinct years out of order, and the count
    // below also shows that the list isn't cut short.
    for (int i = 0; i < 20; ++i)
        s.diseases.push_back(condition("Boală", std::nullopt, at(2000 + (i * 7) % 20, 1, 1)));
    const auto list = deriveMilestones(s);
    ASSERT_EQ(list.size(), 20u);
    EXPECT_TRUE(std::is_sorted(list.begin(), list.end(),
                               [](const auto& a, const auto& b) { return a.date > b.date; }));
}

} // namespace
} // namespace zivazivu::testing
