// The clients against the stand-in app server with the demo family: what
// the running application reads and writes when it is started on this
// machine.
#include "services/history_api.h"
#include "services/labs_api.h"
#include "services/profiles_api.h"
#include "services/records_api.h"
#include "services/symptom_series_api.h"
#include "services/symptoms_api.h"

#include "core/network/active_profile_source.h"
#include "core/network/http_failure.h"
#include "services/standin_round_trip_fixture.h"
#include "support/sync_wait.h"

#include <gtest/gtest.h>

using namespace zivazivu;
using namespace Qt::StringLiterals;
using zivazivu::testing::syncWait;

using zivazivu::testing::StandinRoundTrip;

// Checks the seed as the clients see it, first for Ana and then for person 102. The exact counts
// tie this test to the seed: adding an entry there means changing the number here.
TEST_F(StandinRoundTrip, ReadsTheDemoFamilysRecord) {
    const auto medications = syncWait(HistoryApi::listMedications());
    // An ASSERT, since the next lines index the list and must not run on an empty one.
    ASSERT_EQ(medications.size(), 8u);
    EXPECT_EQ(medications[0].name, "Levotiroxină");
    EXPECT_TRUE(medications[0].isActive());
    // The id given here picks the person for this one call; the active person remains 101 for the
    // reads that follow.
    EXPECT_EQ(syncWait(HistoryApi::listMedications(103)).size(), 3u);
    EXPECT_EQ(syncWait(RecordsApi::listAllergies()).size(), 5u);
    EXPECT_EQ(syncWait(RecordsApi::listImmunizations()).size(), 4u);
    EXPECT_EQ(syncWait(LabsApi::list()).size(), 37u);
    EXPECT_EQ(syncWait(HistoryApi::listDiseases())[0].name, "Hipotiroidism");
    EXPECT_EQ(syncWait(HistoryApi::listDocuments(u"lab_result"_s)).size(), 2u);
    // The four newest by hand, then fourteen months of notes every other day.
    const auto notes = syncWait(SymptomsApi::listAll());
    // More than one page of 200, so listAll has to ask twice: 200 notes, then 26, which makes 226.
    ASSERT_EQ(notes.size(), 226u);
    EXPECT_EQ(notes[0].normalization->primary()->code, "R51");
    // The window reaches into tomorrow so that a series touched later today than the current time
    // is still inside.
    const auto series = syncWait(SymptomSeriesApi::list(QDateTime::currentDateTime().addDays(-60),
                                                        QDateTime::currentDateTime().addDays(1)));
    // This week's headache, the dizziness, the tiredness, the heartburn, the
    // back pain of November and the blocked nose.
    EXPECT_EQ(series.size(), 6u);

    actAs(102);
    // The beginning of a word is enough for the code search, and the lookup does not depend on the
    // person's own notes.
    EXPECT_EQ(syncWait(SymptomsApi::codes(u"tus"_s))[0].label, "Tuse");
    EXPECT_EQ(syncWait(SymptomsApi::listAll()).size(), 3u);
}

TEST_F(StandinRoundTrip, KeepsWhatIsWrittenInMemory) {
    const SymptomEntry note =
        syncWait(SymptomsApi::create({.name = u" Amețeală "_s, .severity = 3}));
    EXPECT_GT(note.id, 0);
    EXPECT_EQ(note.source, "manual");
    // Notes are listed newest first, so the one just created leads.
    EXPECT_EQ(syncWait(SymptomsApi::list())[0].id, note.id);
    // The correction sends the code alone; the label comes back filled in from that code.
    const SymptomEntry coded = syncWait(SymptomsApi::correctNormalization(note.id, u"R42"_s));
    EXPECT_EQ(coded.normalization->label, "Amețeală");

    const MedicationEntry medication = syncWait(HistoryApi::listMedications())[0];
    const MedicationIntakeEntry intake =
        syncWait(HistoryApi::markMedicationTaken(medication.id, 1));
    EXPECT_EQ(intake.medicationId, medication.id);
    // Exactly one intake, so the seed has none for today and the one just marked is what is
    // counted.
    EXPECT_EQ(syncWait(HistoryApi::getTodayIntakes()).size(), 1u);
    // The medication lists the intake by the intake's own id, the same id that unmarking needs two
    // lines below.
    EXPECT_EQ(syncWait(HistoryApi::listMedications())[0].todayIntakes, std::vector{intake.id});
    syncWait(HistoryApi::unmarkMedicationTaken(intake.id));
    EXPECT_TRUE(syncWait(HistoryApi::getTodayIntakes()).empty());

    const AllergyEntry allergy = syncWait(RecordsApi::createAllergy({.substance = u"Arahide"_s}));
    EXPECT_EQ(allergy.status, "active");
    syncWait(RecordsApi::deleteAllergy(allergy.id));
    // Back to the five of the seed: one added, one deleted.
    EXPECT_EQ(syncWait(RecordsApi::listAllergies()).size(), 5u);

    const auto labs = syncWait(LabsApi::createMany({{.marker = u"Feritină"_s,
                                                     .value = 48,
                                                     .unit = u"ng/mL"_s,
                                                     .measuredAt = QDate(2026, 12, 14)}}));
    ASSERT_EQ(labs.size(), 1u);
    // The seed's 37 results plus the one created above.
    EXPECT_EQ(syncWait(LabsApi::list()).size(), 38u);

    // at(0) throws when the window holds no series, so a seed without a recent one fails the test
    // here and not on a bad index.
    const qint64 seriesId =
        syncWait(SymptomSeriesApi::list(QDateTime::currentDateTime().addDays(-30),
                                        QDateTime::currentDateTime()))
            .at(0)
            .id;
    // Closing through the client counts as closed by the user. Reopening the same id returns the
    // status to open.
    const SymptomSeriesEntry closed = syncWait(SymptomSeriesApi::close(seriesId));
    EXPECT_TRUE(closed.closedByUser());
    EXPECT_EQ(syncWait(SymptomSeriesApi::reopen(seriesId)).status, "open");
}

// Walks an invite through both accounts: Ana creates it, the second account previews and joins,
// then unlinks. The order matters, because signInAs and actAs change the identity and person for
// all later requests.
TEST_F(StandinRoundTrip, SharesAPersonWithAnotherAccount) {
    const auto people = syncWait(ProfilesApi::list());
    ASSERT_EQ(people.size(), 3u);
    EXPECT_TRUE(people[0].isPrimary);
    EXPECT_EQ(people[1].displayName, "Ioana Popescu");
    EXPECT_EQ(syncWait(ProfilesApi::summaries())[1].healthStatus, "attention");
    EXPECT_EQ(syncWait(ProfilesApi::setBloodType(102, u"A+"_s)).bloodType, "A+");
    EXPECT_TRUE(syncWait(ProfilesApi::activate(103)).isActive);

    const PersonInvite invite = syncWait(ProfilesApi::createInvite(102));
    EXPECT_EQ(invite.code.size(), 8);
    signInAs("demo2@zivazivu.test");
    // The second account acts as its own person until it has joined, since a person of another
    // account is refused with 403.
    actAs(201);
    EXPECT_EQ(syncWait(ProfilesApi::previewInvite(invite.code)).homeName, "Ana Popescu");
    const PatientProfile joined = syncWait(ProfilesApi::join(invite.code, u"partner"_s));
    EXPECT_TRUE(joined.isLinked());
    // Ana's account and the one that has just joined.
    EXPECT_EQ(joined.accounts.size(), 2);
    // Possible only after the join. The three notes are the ones Ana's account reads for the same
    // person.
    actAs(102);
    EXPECT_EQ(syncWait(SymptomsApi::listAll()).size(), 3u);
    syncWait(ProfilesApi::unlink(102));
    const auto left = syncWait(ProfilesApi::list());
    // Before unlinking, the account saw 201, 103 and 102; without 102 two are left.
    ASSERT_EQ(left.size(), 2u) << "Mihai keeps his own person and Elena, shared by Ana";
    EXPECT_EQ(left[1].id, 103);
}

TEST_F(StandinRoundTrip, GivesANewAccountARecordOfItsOwn) {
    signInAs("nou@zivazivu.test");
    // The fixture left 101 active, which belongs to Ana. With no person set, the server answers
    // for the new account's own record.
    ActiveProfileSource::set({});
    const auto people = syncWait(ProfilesApi::list());
    ASSERT_EQ(people.size(), 1u);
    // The name is taken from the part of the email address before the @ sign.
    EXPECT_EQ(people[0].displayName, "nou");
    EXPECT_FALSE(people[0].isLinked());
    EXPECT_TRUE(syncWait(HistoryApi::listMedications()).empty());
}

// The identity is valid and the person exists, but under another account, so the answer is 403 and
// not an empty list.
TEST_F(StandinRoundTrip, RefusesAPersonOfAnotherAccount) {
    actAs(201);
    try {
        syncWait(HistoryApi::listMedications());
        FAIL() << "another account's person was readable";
    } catch (const HttpFailure& failure) {
        EXPECT_EQ(failure.status(), 403);
    }
}
