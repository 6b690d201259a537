/*
 * Feeds small JSON texts to the profile models and checks which values come out, which defaults
 * fill the gaps and which inputs are refused. A literal goes through the object helper into
 * Profile::fromMap or PatientProfile::fromJson, and the fields or the thrown JsonReadError are
 * compared. The tests share no state, so they can run in any order.
 */
#include "models/json_reading.h"
#include "models/patient_profile.h"
#include "models/profile.h"

#include <boost/json/parse.hpp>
#include <boost/json/serialize.hpp>

#include <gtest/gtest.h>

using namespace zivazivu;

namespace {

// A malformed literal, or one whose root is no object, throws here with Boost's own exception.
// That is not a JsonReadError, so a typing slip cannot pass for a refusal in the EXPECT_THROW
// tests.
boost::json::object object(std::string_view text) {
    return boost::json::parse(text).as_object();
}

TEST(Profile, ReadsDefaultsAndWritesEverythingButTheAvatarAddress) {
    const Profile read =
        Profile::fromMap(object(R"({"varsta":38.9,"avatar_url":"https://x.test/a.png"})"));
    EXPECT_EQ(read.nume, "");
    EXPECT_EQ(read.gen, "Nespecificat");
    // The fraction is cut off, not rounded: 38.9 gives 38.
    EXPECT_EQ(read.varsta, 38);
    EXPECT_EQ(read.avatarUrl, "https://x.test/a.png");
    // Compared as text, so the order of the keys is fixed too. Missing strings are written as ""
    // and missing optional values as null.
    EXPECT_EQ(boost::json::serialize(read.toJson()),
              R"({"nume":"","prenume":"","varsta":38,"data_nasterii":null,"gen":"Nespecificat",)"
              R"("nationality":null,"avatar_media_id":null,"blood_type":null})");
}

TEST(Profile, APresentValueOfTheWrongKindFailsTheRead) {
    for (const char* text : {R"({"nume":5})", R"({"varsta":"38"})", R"({"avatar_media_id":true})"})
        EXPECT_THROW(Profile::fromMap(object(text)), json::JsonReadError) << text;
}

TEST(PatientProfile, ReadsAPersonWithTheDefaultsOfMissingValues) {
    const PatientProfile p =
        PatientProfile::fromJson(object(R"({"id":102,"blood_type":null,"gender":"  "})"));
    EXPECT_EQ(p.id, 102);
    EXPECT_EQ(p.displayName, "Eu");
    EXPECT_EQ(p.relation, "self");
    EXPECT_EQ(p.access, "home");
    EXPECT_FALSE(p.isLinked());
    // The key's presence is kept apart from its value: a null sets this flag and leaves bloodType
    // empty.
    EXPECT_TRUE(p.hasBloodTypeKey);
    EXPECT_FALSE(p.bloodType);
    EXPECT_FALSE(p.gender);
    EXPECT_TRUE(p.accounts.isEmpty());
}

TEST(PatientProfile, ReadsEveryField) {
    const PatientProfile p = PatientProfile::fromJson(object(
        R"({"id":103,"display_name":"  Elena  Marin ","relation":"parent","is_primary":1,"is_active":true,)"
        R"("age":70.6,"birth_date":"1956-09-03","color":"green","access":"linked","shared_with":"Mihai",)"
        R"("accounts":[{"user_id":1,"name":"Ana Popescu","home":true},7,{"user_id":2,"name":"Mihai Ionescu"}]})"));
    EXPECT_EQ(p.firstName(), "Elena");
    // The number 1 is no boolean and reads as false, without failing the read.
    EXPECT_FALSE(p.isPrimary);
    EXPECT_TRUE(p.isActive);
    EXPECT_EQ(p.age, 70);
    EXPECT_EQ(p.birthDate, QDateTime(QDate(1956, 9, 3), QTime(0, 0), Qt::LocalTime));
    EXPECT_TRUE(p.isLinked());
    // The bare 7 in the list is skipped, which leaves two of the three elements.
    ASSERT_EQ(p.accounts.size(), 2);
    EXPECT_EQ(p.addedByOther(std::nullopt), "Ana");
    EXPECT_EQ(p.addedByOther(2), std::nullopt);
}

TEST(PatientProfile, NamesTheOtherCarerOfAHomePerson) {
    const PatientProfile p = PatientProfile::fromJson(object(
        R"({"id":102,"accounts":[{"user_id":1,"name":"Ana","home":true},{"user_id":2,"name":" Mihai Ionescu"}]})"));
    // With home access, id 2 gives the first name of account 2, its leading space dropped; the
    // home account 1 gives nothing.
    EXPECT_EQ(p.addedByOther(2), "Mihai");
    EXPECT_EQ(p.addedByOther(1), std::nullopt);
    EXPECT_EQ(p.addedByOther(std::nullopt), std::nullopt);
    EXPECT_EQ(PatientProfile::fromJson(object(R"({"id":1})")).addedByOther(2), std::nullopt);
}

TEST(PatientProfile, RefusesAMissingIdOrAWrongKind) {
    // A list element that is an object must have its user_id, although an element that is no
    // object is skipped.
    for (const char* text : {R"({})", R"({"id":"7"})", R"({"id":1,"accounts":{}})",
                             R"({"id":1,"age":"x"})", R"({"id":1,"accounts":[{"name":"no id"}]})"})
        EXPECT_THROW(PatientProfile::fromJson(object(text)), json::JsonReadError) << text;
    // A text that is no date has the right kind, so it leaves the date empty instead of throwing.
    EXPECT_FALSE(PatientProfile::fromJson(object(R"({"id":1,"birth_date":"soon"})")).birthDate);
}

} // namespace
