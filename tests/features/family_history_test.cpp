// The family history section's rules: what it shows first, the rows of the
// relatives' conditions, the suggested parents, and the limit of two.
#include "features/family_history/family_history_rules.h"

#include "l10n/current_locale.h"
#include "l10n/t.h"

#include <gtest/gtest.h>

using namespace zivazivu;
using namespace Qt::StringLiterals;

namespace {

// Parsing throws on malformed text, and as_object on a root that isn't an object, so a typo in a
// test's JSON fails that test instead of giving an empty history.
FamilyHistory history(const char* json) {
    return FamilyHistory::fromJson(boost::json::parse(json).as_object());
}

// Sets only the fields these rules are tested on; every other field keeps its default.
PatientProfile person(qint64 id, const QString& name, bool primary = false) {
    PatientProfile p;
    p.id = id;
    p.displayName = name;
    p.isPrimary = primary;
    return p;
}

// The rows are ordered from the strongest state to the weakest. A failure wins even over loaded
// conditions, a missing history or person reads as loading, and a linked history is told apart by
// its conditions before suggestions count at all.
TEST(FamilyHistoryShown, TheFirstStateThatHoldsWins) {
    const auto me = std::optional(person(1, u"Ana Pop"_s, true));
    const FamilyHistory withConditions = history(
        R"({"has_links":true,"relatives":[{"profile_id":2,"conditions":[{"name":"Diabet"}]}]})");
    // The relative has no "conditions" key at all, which must read the same as having none.
    const FamilyHistory linkedBare =
        history(R"({"has_links":true,"relatives":[{"profile_id":2,"name":"Ion"}]})");
    // Only an unlinked history lets the suggested people decide: one person gives "suggestion", an
    // empty list gives "empty".
    const FamilyHistory unlinked = history(R"({"has_links":false})");
    const std::vector<PatientProfile> someone{person(2, u"Ion"_s)};
    const struct {
        const char* name;
        bool failed;
        std::optional<FamilyHistory> history;
        std::optional<PatientProfile> me;
        std::vector<PatientProfile> suggested;
        const char* shown;
    } cases[] = {
        {"failed over everything", true, withConditions, me, someone, "failed"},
        {"not loaded", false, std::nullopt, me, {}, "loading"},
        {"nobody concerned", false, withConditions, std::nullopt, {}, "loading"},
        {"conditions", false, withConditions, me, someone, "conditions"},
        {"linked without conditions", false, linkedBare, me, {}, "relatives"},
        {"linked without relatives", false, history(R"({"has_links":true})"), me, {}, "relatives"},
        {"suggestion", false, unlinked, me, someone, "suggestion"},
        {"nothing to suggest", false, unlinked, me, {}, "empty"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(familyHistoryShown(c.failed, c.history, c.me, c.suggested),
                  QString::fromUtf8(c.shown))
            << c.name;
}

TEST(FamilyHistoryRows, OneRowPerConditionInTheServersOrder) {
    // Ion has two conditions and Maria one, so three rows are expected. Only Ion's first condition
    // has both a code and a year, so the rows also cover each of these missing.
    const FamilyHistory h = history(R"({"has_links":true,"relatives":[
        {"profile_id":2,"name":"Ion","relation":"tată","conditions":[
            {"name":"Diabet zaharat tip 2","icd10_code":"E11","onset_year":2015},
            {"name":"Hipertensiune"}]},
        {"profile_id":3,"name":"Maria","relation":"bunică","conditions":[{"name":"Astm","onset_year":1980}]}]})");
    const QVariantList rows = familyHistoryRows(h);
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(familyConditionCount(h), 3);
    const QVariantMap first = rows[0].toMap();
    EXPECT_EQ(first.value(u"title"_s), u"Diabet zaharat tip 2"_s);
    // The subtitle joins relation, name and onset with " · ". The expected onset comes from the
    // same T() as the row, so the check doesn't depend on the language in use.
    EXPECT_EQ(first.value(u"subtitle"_s), u"tată · Ion · "_s + T()->sinceWhen(u"2015"_s));
    EXPECT_EQ(first.value(u"tag"_s), u"E11"_s);
    // Without an onset year the last part goes together with its separator, leaving no trailing "
    // · ".
    EXPECT_EQ(rows[1].toMap().value(u"subtitle"_s), u"tată · Ion"_s);
    EXPECT_EQ(rows[1].toMap().value(u"tag"_s), QString());
    EXPECT_EQ(rows[2].toMap().value(u"title"_s), u"Astm"_s);
}

TEST(FamilyHistoryRows, RelativesWithoutConditionsAreMuted) {
    const QVariantList rows = familyHistoryRows(history(
        R"({"has_links":true,"relatives":[{"profile_id":2,"name":"Ion","relation":"tată"}]})"));
    // A relative without conditions still gets a row of its own, whose subtitle is a sentence
    // built from the relation alone.
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0].toMap().value(u"subtitle"_s), T()->fhsP1NicioBoalaTrecuta(u"tată"_s));
    EXPECT_TRUE(rows[0].toMap().value(u"muted"_s).toBool());
}

TEST(FamilyHistoryRows, TheServersRelationCodesReadInTheInterfacesLanguage) {
    // Four relations are codes that get translated; "unchi" is free text and must come through
    // unchanged in both languages.
    const FamilyHistory h = history(R"({"has_links":true,"relatives":[
        {"profile_id":2,"name":"Ion","relation":"parent","conditions":[{"name":"Astm"}]},
        {"profile_id":3,"name":"Ana","relation":"mother","conditions":[{"name":"Gută"}]},
        {"profile_id":4,"name":"Dan","relation":"father","conditions":[{"name":"Diabet"}]},
        {"profile_id":5,"name":"Eva","relation":"grandparent","conditions":[{"name":"Glaucom"}]},
        {"profile_id":6,"name":"Mihai","relation":"unchi","conditions":[{"name":"Migrenă"}]}]})");
    const struct {
        const char* language;
        QStringList relations;
    } cases[] = {
        {"ro", {u"Părinte"_s, u"Mama"_s, u"Tata"_s, u"Bunic sau bunică"_s, u"unchi"_s}},
        {"en", {u"Parent"_s, u"Mother"_s, u"Father"_s, u"Grandparent"_s, u"unchi"_s}},
    };
    // The history is parsed once, before any language is set, and its rows are built anew for each
    // one: the words are chosen when the rows are built, not when the JSON is read.
    for (const auto& c : cases) {
        CurrentLocale::set(QLocale(QString::fromLatin1(c.language)));
        const QVariantList rows = familyHistoryRows(h);
        ASSERT_EQ(rows.size(), c.relations.size());
        // Section 0 is the part before the first " · ", so "Mama · Ana" is compared as "Mama".
        for (qsizetype i = 0; i < rows.size(); ++i)
            EXPECT_EQ(rows[i].toMap().value(u"subtitle"_s).toString().section(u" · "_s, 0, 0),
                      c.relations[i])
                << c.language << " row " << i;
    }
    // The locale is shared by the whole process. The check below expects the Romanian "Mama", and
    // later tests shouldn't inherit English from the loop.
    CurrentLocale::set(QLocale(u"ro"_s));
    const QVariantList bare = familyHistoryRows(history(
        R"({"has_links":true,"relatives":[{"profile_id":2,"name":"Ana","relation":"mother"}]})"));
    EXPECT_EQ(bare[0].toMap().value(u"subtitle"_s), T()->fhsP1NicioBoalaTrecuta(u"Mama"_s));
}

TEST(SuggestedParents, UnknownIdsAreDropped) {
    // "suggested" maps a person's id, as a string key, to the ids of possible parents. For person
    // 1 that is 9 and 2; nobody in the list has id 9, so only Ion is left.
    const FamilyLinks links = FamilyLinks::fromJson(
        boost::json::parse(R"({"links":[],"suggested":{"1":[9,2],"5":[1]}})").as_object());
    const QList<PatientProfile> people{person(1, u"Ana"_s, true), person(2, u"Ion"_s)};
    const auto found = suggestedParents(links, people[0], people);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].id, 2);
    // Person 9 has no key under "suggested", and the next call has no links at all; both give an
    // empty result, not an error.
    EXPECT_TRUE(suggestedParents(links, person(9, u"X"_s), people).empty());
    EXPECT_TRUE(suggestedParents(std::nullopt, people[0], people).empty());
}

TEST(ParentsChoice, AtMostTwoAndARemovedOneFreesAPlace) {
    ParentsChoice choice;
    choice.toggle(2);
    choice.toggle(3);
    EXPECT_TRUE(choice.full());
    // With 2 and 3 chosen, a third toggle is ignored; it doesn't push out an earlier choice.
    choice.toggle(4);
    EXPECT_FALSE(choice.chosen(4));
    choice.setRole(3, u"mother"_s);
    // "uncle" is not accepted as a role, so 2 keeps "parent", the role a newly chosen person
    // starts with.
    choice.setRole(2, u"uncle"_s);
    EXPECT_EQ(choice.roleOf(3), u"mother"_s);
    EXPECT_EQ(choice.roleOf(2), u"parent"_s);
    // Toggling a chosen person removes them. The pairs stay in the order of choosing, so 4 comes
    // after 3 and not in the place 2 left.
    choice.toggle(2);
    EXPECT_FALSE(choice.full());
    choice.toggle(4);
    ASSERT_EQ(choice.pairs().size(), 2u);
    EXPECT_EQ(choice.pairs()[0].parentProfileId, 3);
    EXPECT_EQ(choice.pairs()[1].parentProfileId, 4);
    EXPECT_EQ(choice.pairs()[1].role, u"parent"_s);
}

TEST(ParentsChoice, ALinkedParentOutsideTheListCountsAndStays) {
    // 77 is linked already and takes one of the two places, so 2 fills the other and 3 is refused.
    ParentsChoice choice({{77, u"father"_s}});
    choice.toggle(2);
    choice.toggle(3);
    EXPECT_FALSE(choice.chosen(3));
    ASSERT_EQ(choice.pairs().size(), 2u);
    EXPECT_EQ(choice.pairs()[0].parentProfileId, 77);
    EXPECT_EQ(choice.pairs()[0].role, u"father"_s);
}

TEST(PersonConcerned, TheActivePersonElseTheAccountHolder) {
    // The account holder stands second, so finding her by default shows that isPrimary decides and
    // not the position.
    const QList<PatientProfile> people{person(2, u"Ion"_s), person(1, u"Ana"_s, true)};
    EXPECT_EQ(personConcerned(person(2, u"Ion"_s), people)->id, 2);
    EXPECT_EQ(personConcerned(std::nullopt, people)->id, 1);
    // With no active person and no primary one the result is empty, so callers must check it
    // before use.
    EXPECT_FALSE(personConcerned(std::nullopt, {person(2, u"Ion"_s)}));
}

} // namespace
