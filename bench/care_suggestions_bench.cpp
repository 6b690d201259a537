// Matching the care proposals on one keystroke: 300 saved contacts and
// 2,000 appointments, against a bare loop that prefix-tests the same names
// already lower-cased, timed in one loop for the ratio.
#include "features/careteam/care_suggestions.h"

#include <benchmark/benchmark.h>

#include <QStringList>

#include <chrono>

namespace {

using namespace zivazivu;

const QStringList kFirst{"Ana", "Mihai", "Ioana", "Radu", "Elena", "Sorin", "Dana", "Paul"};
const QStringList kLast{"Popescu", "Ionescu", "Marin", "Stan", "Vlad", "Lupu", "Matei", "Tudor"};
const QStringList kKinds{"family_doctor", "pediatrician", "specialist", "dentist",
                         "clinic",        "hospital",     "pharmacy",   "other"};

// The first name changes with each number and the last name every eighth, so the 64 pairs come
// round again and the trailing number keeps the names distinct: 9 gives "Dr. Mihai Ionescu 9".
QString personName(int i) {
    return QStringLiteral("Dr. %1 %2 %3")
        .arg(kFirst[i % kFirst.size()], kLast[(i / 8) % kLast.size()])
        .arg(i);
}

std::vector<CareSuggestion> proposals() {
    std::vector<CareContact> contacts;
    for (int i = 0; i < 300; ++i) {
        CareContact c;
        c.id = i + 1;
        c.kind = kKinds[i % kKinds.size()];
        c.name = personName(i);
        c.specialty = QStringLiteral("Specialitatea %1").arg(i % 17);
        c.organization = QStringLiteral("Clinica %1").arg(i % 40);
        // The profiles go round 101, 102 and 103, so 100 of the 300 contacts list profile 101, the
        // one the proposals are built for.
        c.profileIds = {101 + i % 3};
        contacts.push_back(c);
    }
    std::vector<CalendarScheduledEvent> events;
    const QDateTime start(QDate(2026, 1, 1), QTime(9, 0));
    for (int i = 0; i < 2000; ++i) {
        CalendarScheduledEvent e;
        e.category = EventCategory::appointment;
        // The minus binds before the division, which rounds toward zero: 0 and 1 fall on the first
        // day, 2 and 3 a day earlier, and 1999 lands 999 days back.
        e.startTime = start.addDays(-i / 2);
        // Numbers from 1000 up never meet the contacts' 0 to 299, so no practitioner repeats a
        // saved contact's name.
        e.details.practitioner = personName(i + 1000).toLower();
        e.details.organization = QStringLiteral("Policlinica %1").arg(i % 90);
        events.push_back(e);
    }
    return buildCareSuggestions(contacts, events, 101);
}

// What a person types, one keystroke after another.
const QStringList kKeystrokes{"i", "io", "ion", "ione", "iones", "ionesc", "ionescu", "z", "zz"};

void BM_CareSuggestionsPerKeystroke(benchmark::State& state) {
    const std::vector<CareSuggestion> list = proposals();
    for (auto _ : state) {
        for (const QString& typed : kKeystrokes)
            benchmark::DoNotOptimize(matchCareSuggestions(list, typed, false));
    }
    // Each keystroke counts as one item, nine to an iteration, so the reported rate is keystrokes
    // matched per second.
    state.SetItemsProcessed(state.iterations() * kKeystrokes.size());
}
BENCHMARK(BM_CareSuggestionsPerKeystroke);

// Stops at the second hit; with fewer, it walks the whole list. The comparison is case-sensitive,
// so both sides must come in lower case.
std::size_t bareMatch(const QStringList& lowered, const QString& typed) {
    std::size_t hits = 0;
    for (const QString& name : lowered) {
        if (name.startsWith(typed) && ++hits == 2)
            break;
    }
    return hits;
}

void BM_CareSuggestionsOverBareLoop(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    const std::vector<CareSuggestion> list = proposals();
    QStringList lowered;
    for (const CareSuggestion& s : list)
        lowered.append(s.name.toLower());
    Clock::duration matching{}, bare{};
    for (auto _ : state) {
        for (const QString& typed : kKeystrokes) {
            const auto start = Clock::now();
            benchmark::DoNotOptimize(matchCareSuggestions(list, typed, false));
            const auto matched = Clock::now();
            benchmark::DoNotOptimize(bareMatch(lowered, typed));
            // The clock is read before either sum is updated, so the bookkeeping stays out of both
            // spans.
            bare += Clock::now() - matched;
            matching += matched - start;
        }
    }
    state.counters["proposals"] = double(list.size());
    // A ratio of the summed times, not a mean of ratios, so a single very short span cannot
    // distort it.
    state.counters["ratio"] = double(matching.count()) / double(bare.count());
}
BENCHMARK(BM_CareSuggestionsOverBareLoop);

} // namespace
