/*
 * Checks which palette colour a patient gets, as one of a list and as a single person looked up
 * against the loaded account. For a list, assignProfileColors honours stored keys first and then
 * hands out the pool in a fixed order, which the first test spells out and the others rely on. The
 * single lookups go from an empty account, through a list given by the caller, to a loaded
 * account, so their order matters.
 */
#include "state/profile_colors.h"

#include "state/active_profile_state.h"
#include "support/memory_preferences_store.h"
#include "support/scripted_people.h"
#include "support/sync_wait.h"

#include <gtest/gtest.h>

using namespace zivazivu;
using zivazivu::testing::MemoryPreferencesStore;
using zivazivu::testing::ScriptedPeople;
using zivazivu::testing::syncWait;

namespace {

// A null colour leaves the key out.
PatientProfile coloredPerson(qint64 id, const char* color = nullptr, bool primary = false) {
    boost::json::object json{{"id", id}, {"is_primary", primary}};
    if (color)
        json["color"] = color;
    return PatientProfile::fromJson(json);
}

// Looks each person up by id, so the keys come out in the order of the people given.
QStringList keysOf(const QList<PatientProfile>& people) {
    const auto assigned = assignProfileColors(people);
    QStringList keys;
    for (const PatientProfile& p : people)
        keys << assigned.value(p.id).key;
    return keys;
}

// Person 1 is primary and takes "brand". The pool has eleven colours, so persons 2 to 12 use it up
// from "green" to "sky", and 13 and 14 start again with "green" and "orange".
TEST(ProfileColors, ThirteenPeopleGoRoundThePoolAfterTheBrand) {
    QList<PatientProfile> people{coloredPerson(1, nullptr, true)};
    for (int id = 2; id <= 14; ++id)
        people << coloredPerson(id);
    const QStringList keys = keysOf(people);
    EXPECT_EQ(keys, QStringList({"brand", "green", "orange", "rose", "violet", "cyan", "amber",
                                 "pink", "teal", "indigo", "lime", "sky", "green", "orange"}));
}

TEST(ProfileColors, StoredKeysAreReservedBeforeAnyoneIsAssigned) {
    struct Case {
        QList<PatientProfile> people;
        QStringList keys;
    };
    // In the first row person 1 comes first but gets "orange", because "green" is already held by
    // person 2. A stored "rose" beats the primary's brand colour. "Green" and "purple" match no
    // key and count as unset, and two people who both stored "teal" both keep it.
    const std::vector<Case> cases{
        {{coloredPerson(1), coloredPerson(2, "green")}, {"orange", "green"}},
        {{coloredPerson(1, "rose", true), coloredPerson(2)}, {"rose", "green"}},
        {{coloredPerson(1, "brand"), coloredPerson(2)}, {"brand", "green"}},
        {{coloredPerson(1, "Green"), coloredPerson(2, "purple")}, {"green", "orange"}},
        {{coloredPerson(1, "teal"), coloredPerson(2, "teal")}, {"teal", "teal"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(keysOf(c.people), c.keys);
    EXPECT_FALSE(profileColorByKey(QStringLiteral("Rose")));
    EXPECT_EQ(profileColorByKey(QStringLiteral("rose"))->colors.size(), 2);
}

TEST(ProfileColors, APersonOutsideTheLoadedListIsColouredOnItsOwn) {
    MemoryPreferencesStore store;
    ScriptedPeople server;
    ActiveProfileState state(server.services(), &store);
    EXPECT_EQ(accountProfileColor(&state).key, "brand") << "nothing loaded yet";
    EXPECT_EQ(profileColorFor(coloredPerson(5, "cyan"), std::nullopt, &state).key, "cyan");
    EXPECT_EQ(profileColorFor(coloredPerson(5, nullptr, true), std::nullopt, &state).key, "brand");
    EXPECT_EQ(profileColorFor(coloredPerson(5), std::nullopt, &state).key, "green");
    // Neither person here has a stored colour, so 8 takes "green" and 9 takes "orange". Looked up
    // without the list, 9 would get "green" like person 5 above.
    const QList<PatientProfile> others{coloredPerson(8), coloredPerson(9)};
    EXPECT_EQ(profileColorFor(coloredPerson(5, "cyan", true), others, &state).key, "brand");
    EXPECT_EQ(profileColorFor(coloredPerson(5, "cyan"), others, &state).key, "cyan");
    EXPECT_EQ(profileColorFor(coloredPerson(9), others, &state).key, "orange");

    // The load has to reach its request before lists.at(0) exists, and the answer has to be given
    // before syncWait, which would otherwise wait for a reply that never comes.
    auto load = state.load();
    server.lists.at(0)->answer(
        {coloredPerson(1, nullptr, true), coloredPerson(2), coloredPerson(3, "green")});
    syncWait(std::move(load));
    // In the account's list person 3 holds "green" and person 1 is the brand, which leaves
    // "orange" for person 2. The list passed in does not contain person 2 at all.
    EXPECT_EQ(profileColorFor(coloredPerson(2), others, &state).key, "orange")
        << "the account's list wins";
    EXPECT_EQ(accountProfileColor(&state).key, "brand");
}

TEST(ProfileColors, SoftMovesEveryChannelAThirdOfTheWayToWhite) {
    const ProfileColor green = *profileColorByKey(QStringLiteral("green"));
    // Each channel moves 0.35 of its distance to 255: the middle one goes from 150 to 150 + 36.75,
    // rounded to 187.
    EXPECT_EQ(green.soft().at(1),
              QColor(qRound(5 + 250 * 0.35), qRound(150 + 105 * 0.35), qRound(105 + 150 * 0.35)));
    EXPECT_EQ(profilePalette().first().middle(), QColor("#2563EB"));
}

} // namespace
