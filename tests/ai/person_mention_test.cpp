/*
 * Feeds short sentences to mentionedPerson and checks which person's id comes back, if any. The
 * parameterized cases share one list of seven people with person 1 as the current one, while a
 * separate test passes no current person. The folding that turns letters with diacritics into
 * plain lower-case ones is tested on its own.
 */
#include "ai/chat/person_mention.h"

#include <gtest/gtest.h>

namespace zivazivu {
namespace {

PatientProfile person(qint64 id, const char* name, bool primary = false) {
    PatientProfile profile;
    profile.id = id;
    profile.displayName = QString::fromUtf8(name);
    profile.isPrimary = primary;
    return profile;
}

struct MentionCase {
    const char* text;
    std::optional<qint64> found;
};

class MentionedPerson : public ::testing::TestWithParam<MentionCase> {};

// Elena, Ion and the user; the chat is about the user.
TEST_P(MentionedPerson, FindsTheOneOtherPersonNamed) {
    // Six of the seven share the surname Pop, so the first name has to tell them apart.
    const QList<PatientProfile> people{person(1, "Ana Pop", true), person(2, "Elena Pop"),
                                       person(3, "Ion Pop"),       person(4, "Al Pop"),
                                       person(5, "Çağla Demir"),   person(6, "Ana-Lucia Pop"),
                                       person(7, "Ștefan Pop")};
    const std::optional<PatientProfile> found =
        mentionedPerson(QString::fromUtf8(GetParam().text), people, 1);
    // Stops before the ids are compared when only one side has a value, so the expected id is
    // dereferenced only where it exists.
    ASSERT_EQ(found.has_value(), GetParam().found.has_value()) << GetParam().text;
    if (found) {
        EXPECT_EQ(found->id, *GetParam().found) << GetParam().text;
    }
}

// An inflected name still matches: elenei and Elenii both give 2. Naming two people gives none,
// also when one of them is the current person, as in "Ana și Elena".
INSTANTIATE_TEST_SUITE_P(
    Cases, MentionedPerson,
    ::testing::Values(MentionCase{"cum se simte elenei azi", 2}, MentionCase{"Pastila Elenii", 2},
                      MentionCase{"ELENA are febră", 2}, MentionCase{"Ele are febră", std::nullopt},
                      MentionCase{"Ionut tușește", 3},
                      MentionCase{"dr. Ionescu a zis", std::nullopt},
                      MentionCase{"Elena și Ion au răcit", std::nullopt},
                      MentionCase{"Ana și Elena", std::nullopt},
                      MentionCase{"Al are tuse", std::nullopt},
                      MentionCase{"Çağla are tuse", std::nullopt},
                      MentionCase{"Ana-Lucia are tuse", std::nullopt},
                      MentionCase{"cum e stefan", 7}, MentionCase{"cum e ştefan", 7},
                      MentionCase{"cum e Ștefan", 7}, MentionCase{"1234 !!", std::nullopt}));

TEST(MentionFolding, FoldsBothFormsOfTheRomanianLetters) {
    // The comma-below and cedilla forms fold to the same s and t, so either spelling compares
    // equal.
    EXPECT_EQ(foldForMention(QString::fromUtf8("ȘŞȚŢĂÂÎ éü")), u"ssttaai eu");
}

TEST(MentionedPersonWithoutCurrent, AnyOneNamedPersonIsFound) {
    const QList<PatientProfile> people{person(2, "Elena Pop"), person(3, "Ion Pop")};
    const std::optional<PatientProfile> found =
        mentionedPerson(QStringLiteral("Elena"), people, std::nullopt);
    ASSERT_TRUE(found);
    EXPECT_EQ(found->id, 2);
}

} // namespace
} // namespace zivazivu
