// The doctor and place proposals of the event editor, built from the saved
// care team and past appointments.
#include "features/careteam/care_suggestions.h"

#include <gtest/gtest.h>

#include <QStringList>

using namespace zivazivu;

namespace {

// The texts that may be null are skipped, so those fields keep the default of a new CareContact.
// Leaving out people gives a contact linked to nobody.
CareContact saved(qint64 id, const char* kind, const char* name, const char* specialty = nullptr,
                  const char* organization = nullptr, std::vector<qint64> people = {}) {
    CareContact c;
    c.id = id;
    c.kind = QString::fromUtf8(kind);
    c.name = QString::fromUtf8(name);
    if (specialty)
        c.specialty = QString::fromUtf8(specialty);
    if (organization)
        c.organization = QString::fromUtf8(organization);
    c.profileIds = std::move(people);
    return c;
}

// Dates count back from a fixed 1 March 2026, so a larger daysAgo is an older visit: 30 gives 30
// January 2026. The run date has no influence on the order of the visits.
CalendarScheduledEvent visit(int daysAgo, const char* practitioner,
                             const char* organization = nullptr, const char* specialty = nullptr) {
    CalendarScheduledEvent event;
    event.category = EventCategory::appointment;
    event.startTime = QDateTime(QDate(2026, 3, 1).addDays(-daysAgo), QTime(9, 0));
    if (practitioner)
        event.details.practitioner = QString::fromUtf8(practitioner);
    if (organization)
        event.details.organization = QString::fromUtf8(organization);
    if (specialty)
        event.details.specialty = QString::fromUtf8(specialty);
    return event;
}

// "d:" or "p:", the name, and "#id" for a saved proposal.
QStringList describe(const std::vector<CareSuggestion>& list) {
    QStringList out;
    for (const CareSuggestion& s : list)
        out.append((s.isPlace ? QStringLiteral("p:") : QStringLiteral("d:")) + s.name +
                   (s.contactId ? QStringLiteral("#") + QString::number(*s.contactId) : QString()));
    return out;
}

// The title is dropped only at the very start and with white space after it, and that check comes
// before the trimming. So " Dr. Ilvana" keeps its "dr." because of the leading space, "Dr." alone
// stays whole, and "Dr. " ends up empty. Case is folded, and inner runs of blanks or tabs become
// one space.
TEST(CareNames, NormaliseByTheirOwnRule) {
    const struct {
        const char* text;
        const char* norm;
    } cases[] = {
        {"Dr. Ilvana", "ilvana"},
        {"DOCTOR Ilvana", "ilvana"},
        {"dr  ilvana", "ilvana"},
        {"  ilvana  ", "ilvana"},
        {" Dr. Ilvana", "dr. ilvana"},
        {"Dr.Ilvana", "dr.ilvana"},
        {"Dra Ilvana", "dra ilvana"},
        {"Dr.", "dr."},
        {"Dr. ", ""},
        {" \t ", ""},
        {"Ilvana \t  Marvenu", "ilvana marvenu"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(normalizedCareName(QString::fromUtf8(c.text)), QString::fromUtf8(c.norm));
    }
}

TEST(CareSuggestions, BuildMatchAndFindSavedOnesByTheirRules) {
    // The team mixes the person's own contacts (profile 7), a clinic that is also the organization
    // of contact 2, a pharmacy, and two nearly nameless doctors. "Dr. " normalises to nothing and
    // gets no proposal, while "Dr." normalises to "dr." and does.
    const std::vector<CareContact> team{
        saved(1, "family_doctor", "Dr. Ilvana Marvenu", nullptr, nullptr, {7}),
        saved(2, "specialist", "Dr. Radu Pop", "Cardiologie", "Clinica Sud"),
        saved(3, "clinic", "Clinica Sud"),
        saved(4, "pharmacy", "Farmacia Nord", nullptr, "Lanțul Nord"),
        saved(5, "clinic", "Clinica Sf. Luca"),
        saved(6, "pediatrician", "Dr. ", nullptr, nullptr, {7}),
        saved(8, "dentist", "Dr.", nullptr, nullptr, {7}),
    };
    // The visit to "ilvana marvenu" adds nothing, because it normalises to the same name as
    // contact 1. "Marvenu" appears as doctor and as place, so duplicates are judged separately for
    // the two. A blank practitioner is left out, but its organization still counts.
    const std::vector<CalendarScheduledEvent> events{
        visit(30, "ilvana marvenu"),
        visit(10, "Marvenu", "Marvenu"),
        visit(400, "  ", "Spitalul Mare"),
    };
    const std::vector<CareSuggestion> list = buildCareSuggestions(team, events, 7);
    // The contacts of person 7 come first, then the other saved ones, then the names from
    // appointments. Neither the pharmacy nor its organization is proposed.
    EXPECT_EQ(describe(list),
              QStringList({"d:Dr. Ilvana Marvenu#1", "d:Dr.#8", "d:Dr. Radu Pop#2", "p:Clinica Sud",
                           "p:Clinica Sf. Luca#5", "d:Marvenu", "p:Marvenu", "p:Spitalul Mare"}));
    EXPECT_TRUE(list[0].forPerson);
    EXPECT_EQ(list[0].kind, "family_doctor");
    EXPECT_TRUE(list[0].kindLabel && !list[0].kindLabel->isEmpty());
    EXPECT_FALSE(list[2].forPerson);
    // This place came from the organization of contact 2, which precedes the clinic saved under
    // the same name. The first one holds the name, so the proposal carries no contact id.
    EXPECT_FALSE(list[3].contactId);

    // With nothing typed the list is cut to two: four doctors are on offer and the first two come
    // back. Typed text is matched against the specialty too, so "car" reaches Dr. Radu Pop through
    // "Cardiologie".
    const struct {
        const char* name;
        const char* typed;
        bool places;
        QStringList found;
    } cases[] = {
        {"empty gives the first two", "", false, {"d:Dr. Ilvana Marvenu#1", "d:Dr.#8"}},
        {"places only", "", true, {"p:Clinica Sud", "p:Clinica Sf. Luca#5"}},
        {"through the specialty", "car", false, {"d:Dr. Radu Pop#2"}},
        {"through a word after a dot", "sf", true, {"p:Clinica Sf. Luca#5"}},
        {"the exact saved name is not proposed", "Dr. Ilvana Marvenu", false, {}},
        {"a word of the name", "marv", false, {"d:Dr. Ilvana Marvenu#1", "d:Marvenu"}},
        {"no hit", "zzz", false, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(describe(matchCareSuggestions(list, QString::fromUtf8(c.typed), c.places)),
                  c.found);
    }

    // The lookup compares normalised names: the typed text and "Dr. Ilvana Marvenu" both become
    // "ilvana marvenu".
    const std::optional<CareSuggestion> ilvana =
        savedNamed(list, QStringLiteral("doctor  ilvana marvenu"), false);
    ASSERT_TRUE(ilvana);
    EXPECT_EQ(ilvana->contactId, 1);
    // The same name asked for as a place finds nothing. "Marvenu" is in the list but comes from an
    // appointment without a contact id, so it does not count as saved, and blank text matches
    // nothing.
    EXPECT_FALSE(savedNamed(list, QStringLiteral("Dr. Ilvana Marvenu"), true));
    EXPECT_FALSE(savedNamed(list, QStringLiteral("Marvenu"), false));
    EXPECT_FALSE(savedNamed(list, QStringLiteral("  "), false));
}

TEST(CareSuggestions, TheNewestAppointmentSpellingWins) {
    // Both spellings normalise to "ana pop", so they share one proposal. The older visit is given
    // first on purpose: the result must follow the start times, not the order of the input.
    const std::vector<CalendarScheduledEvent> events{
        visit(300, "dr. ana pop", nullptr, "Old"),
        visit(3, "Dr. Ana Pop", nullptr, "New"),
    };
    const std::vector<CareSuggestion> list = buildCareSuggestions({}, events, std::nullopt);
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].name, "Dr. Ana Pop");
    EXPECT_EQ(list[0].specialty, "New");
}

} // namespace
