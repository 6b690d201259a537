// The FHIR import against a scripted app server, with files the test picks.
#include "features/export/import_screen_state.h"

#include "l10n/current_locale.h"
#include "l10n/t.h"
#include "services/app_server_fixture.h"
#include "shell/fake_file_prompt.h"
#include "state/active_profile_state.h"
#include "state/conditions_state.h"
#include "state/mobile_refresh.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <vector>

using namespace zivazivu;
using namespace Qt::StringLiterals;

namespace {

// The preview that most tests share. Keys 2, 7 and 8 are new entries and start ticked, 5 is
// already in the record, 9 has no kind, and 10 and 11 are marked skipped. So importable is 4 (2,
// 5, 7, 8) and skipped is 3 (9, 10, 11). The kind "procedure" and the reason "new_reason" stand
// for codes the screen has no words for.
const char* kPreview = R"({"source":"Spital Județean","items":[
 {"key":2,"kind":"allergy","resource_type":"AllergyIntolerance","label":"Penicilină","date":"2009-07-14"},
 {"key":5,"kind":"medication","resource_type":"MedicationStatement","label":"Metformin","detail":"","duplicate":true},
 {"key":7,"kind":"condition","resource_type":"Condition","label":"Astm"},
 {"key":8,"kind":"procedure","resource_type":"Procedure","label":"Apendicectomie"},
 {"key":9,"resource_type":"Encounter","label":"Consult"},
 {"key":10,"kind":"skipped","resource_type":"Observation","label":"Glucoză","reason":"no_value"},
 {"key":11,"kind":"skipped","resource_type":"Flag","label":"F","reason":"new_reason"}],
 "importable":4,"skipped":3})";

// Drives ImportScreenState without a window. A test scripts the server's reply with answer(), puts
// a file behind the chooser with pick(), calls choose() or apply(), and waits in settle() before
// it looks at the state or at the request sent. The reply and the file must both be in place
// before the call that uses them.
class ImportScreenTest : public zivazivu::testing::AppServerTest {
protected:
    // The locale is shared by the whole process, so the destructor puts Romanian back for the
    // tests that follow. Most expected texts below are the English ones.
    ImportScreenTest() { CurrentLocale::set(QLocale(u"en"_s)); }
    ~ImportScreenTest() override { CurrentLocale::set(u"ro"_s, u"RO"_s); }

    // The next file the chooser gives, holding these bytes.
    QString pick(const QByteArray& bytes) {
        // The counter gives every file its own name, so a second pick in one test never overwrites
        // the first: bundle-1.json, then bundle-2.json.
        const QString path = prompt.folder.filePath(u"bundle-%1.json"_s.arg(++files));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        file.close();
        // Set after the file is closed, so the bytes are on disk by the time choose() reads them.
        // The answer stays until the next pick or until a test clears it.
        prompt.answer = {QUrl::fromLocalFile(path)};
        return path;
    }

    // Waits up to five seconds for the read and the server call to end. Checking earlier would see
    // the state from before the answer.
    void settle(const ImportScreenState& state) {
        ASSERT_TRUE(QTest::qWaitFor([&] { return !state.busy(); }, 5000));
    }

    QVariantMap itemOf(const ImportScreenState& state, qint64 key) {
        for (const QVariant& item : state.items())
            if (item.toMap().value(u"key"_s).toLongLong() == key)
                return item.toMap();
        // An unknown key fails the test here and gives an empty map, so the caller's own check
        // reads empty values and does not crash.
        ADD_FAILURE() << "no item " << key;
        return {};
    }

    // Brings a state to a loaded preview for a bundle about Ana Pop. Afterwards the server has
    // seen one request and keys 2, 7 and 8 are ticked; later counts in the tests build on both.
    void previewed(ImportScreenState& state) {
        answer("POST", "/import/fhir/preview", kPreview);
        pick(R"({"resourceType":"Bundle","entry":[{"resource":{"resourceType":"Patient",
                 "name":[{"given":["Ana"],"family":"Pop"}]}}]})");
        state.choose();
        settle(state);
        ASSERT_TRUE(state.hasPreview());
    }

    zivazivu::testing::FakeFilePrompt prompt;
    int files = 0;
};

TEST_F(ImportScreenTest, FilesThatHoldNoBundleAreRefusedWithoutAServerCall) {
    // Builds {"a":{"a":...1...}} with 200 objects inside each other. The braces balance, so a
    // plain syntax error can't be the reason it is refused.
    QByteArray deep;
    for (int i = 0; i < 200; ++i)
        deep += "{\"a\":";
    deep += "1";
    for (int i = 0; i < 200; ++i)
        deep += "}";
    // The first case names a Bundle, but inside an array, where the top level has to be an object.
    const QByteArray cases[] = {
        "[{\"resourceType\":\"Bundle\"}]",
        "not json at all",
        QByteArray::fromHex("fffe7b002200"), // UTF-16 with its mark
        deep,
    };
    for (const QByteArray& bytes : cases) {
        SCOPED_TRACE(bytes.left(20).toStdString());
        // A new state for each case, so an error left by the one before can't make this one pass.
        ImportScreenState state;
        pick(bytes);
        state.choose();
        settle(state);
        EXPECT_EQ(state.error(), T()->isFisierulNuEUnBundle());
        EXPECT_FALSE(state.hasPreview());
    }
    // Checked once after the loop, which covers all the cases: none of them reached the server.
    EXPECT_TRUE(server.requests().empty());
}

TEST_F(ImportScreenTest, AFileAboveTheLimitIsNotRead) {
    ImportScreenState state;
    // The file is a valid bundle of 36 bytes, so with the limit lowered to 16 only its size can
    // get it refused.
    state.setProperty("maxFileBytes", 16);
    pick(R"({"resourceType":"Bundle","entry":[]})");
    state.choose();
    settle(state);
    EXPECT_EQ(state.error(), T()->isFisierulNuEUnBundle());
    EXPECT_TRUE(server.requests().empty());
}

TEST_F(ImportScreenTest, AByteOrderMarkIsSkippedAndTheBundleSentAsRead) {
    answer("POST", "/import/fhir/preview", R"({"items":[],"importable":0,"skipped":0})");
    ImportScreenState state;
    // The three bytes EF BB BF are the UTF-8 mark. They must be gone from the request, while a
    // member the screen has no use for, such as total, has to go out unchanged.
    pick("\xEF\xBB\xBF{\"resourceType\":\"Bundle\",\"total\":7}");
    state.choose();
    settle(state);
    EXPECT_TRUE(state.error().isEmpty());
    // Must hold before last() is read, and shows that one choice makes one call.
    ASSERT_EQ(server.requests().size(), 1u);
    expectSent(last(), "POST", "/import/fhir/preview", "",
               R"({"bundle":{"resourceType":"Bundle","total":7}})");
    // The reply names no source, so the heading falls back to the general one.
    EXPECT_EQ(state.heading(), T()->isContinutulFisierului());
    EXPECT_EQ(state.applyLabel(), T()->isAdaugaP1InDosar(u"0"_s));
}

TEST_F(ImportScreenTest, TheFirstSelectionLeavesOutSkippedItemsAndDuplicates) {
    ImportScreenState state;
    previewed(state);
    EXPECT_EQ(state.selectedCount(), 3); // 2, 7 and the procedure 8
    EXPECT_TRUE(itemOf(state, 2).value(u"checked"_s).toBool());
    EXPECT_FALSE(itemOf(state, 5).value(u"checked"_s).toBool());
    EXPECT_TRUE(itemOf(state, 8).value(u"checked"_s).toBool());
    EXPECT_TRUE(itemOf(state, 9).value(u"skipped"_s).toBool()); // no kind
    EXPECT_FALSE(itemOf(state, 10).value(u"checked"_s).toBool());
    EXPECT_EQ(state.heading(), T()->isDeLa(u"Spital Județean"_s));
    EXPECT_EQ(state.patientLine(), u"Ana Pop"_s);
    // The 4 includes the duplicate, key 5, which can be imported but starts unticked. That is why
    // it differs from the 3 selected.
    EXPECT_EQ(state.counts(), u"4 to import · 3 skipped"_s);
}

TEST_F(ImportScreenTest, RowsShowKindsAndReasonsAndUnknownCodesAsTheyAre) {
    ImportScreenState state;
    previewed(state);
    // A subtitle joins its parts with a middle dot: the kind in words, then the date.
    EXPECT_EQ(itemOf(state, 2).value(u"subtitle"_s).toString(), u"Allergy · 2009-07-14"_s);
    // The empty detail adds no part of its own, so there is no doubled dot before the note on the
    // duplicate.
    EXPECT_EQ(itemOf(state, 5).value(u"subtitle"_s).toString(),
              u"Treatment · already in the record"_s);
    // A kind without a translation is shown as the server sent it.
    EXPECT_EQ(itemOf(state, 8).value(u"subtitle"_s).toString(), u"procedure"_s);
    // With neither kind nor reason, the row is named after its resource type and gets the general
    // word for skipped.
    EXPECT_EQ(itemOf(state, 9).value(u"subtitle"_s).toString(), u"Visit / appointment · sărit"_s);
    EXPECT_EQ(itemOf(state, 10).value(u"subtitle"_s).toString(), u"Observation · no value"_s);
    // The resource type is known and translated, the reason is not, so new_reason stays readable
    // as a code.
    EXPECT_EQ(itemOf(state, 11).value(u"subtitle"_s).toString(), u"Alert · new_reason"_s);
}

TEST_F(ImportScreenTest, KindsAndStatusesAreInTheLanguageAndTheResultNamesWhatWasLeftOut) {
    // Replaces the English set by the fixture, before the state is made, so its texts come out in
    // Romanian.
    CurrentLocale::set(u"ro"_s, u"RO"_s);
    ImportScreenState state;
    answer("POST", "/import/fhir/preview", R"({"items":[
      {"key":1,"kind":"condition","resource_type":"Condition","label":"Neoplasm",
       "date":"2015-01","status":"remission","verification":"confirmed"},
      {"key":2,"kind":"allergy","resource_type":"AllergyIntolerance","label":"Latex",
       "status":"inactive","verification":"unconfirmed"},
      {"key":3,"kind":"skipped","resource_type":"Observation","label":"Grupa","reason":"no_value"},
      {"key":4,"kind":"document","resource_type":"DocumentReference","label":"Scrisoare"}],
      "importable":3,"skipped":1})");
    pick(R"({"resourceType":"Bundle","entry":[]})");
    state.choose();
    settle(state);
    // A confirmed entry says nothing about its verification, as that is the normal case; the
    // unconfirmed allergy below does say so.
    EXPECT_EQ(itemOf(state, 1).value(u"subtitle"_s).toString(),
              u"Afecțiune · 2015-01 · În remisie"_s);
    EXPECT_EQ(itemOf(state, 2).value(u"subtitle"_s).toString(),
              T()->recAllergyKindAllergy() + u" · Inactivă · Neconfirmată"_s);
    EXPECT_EQ(itemOf(state, 3).value(u"subtitle"_s).toString(), u"Observație · fără valoare"_s);
    // The server can still turn down an entry it was sent. Key 4 comes back in not_added with a
    // reason, which the result has to show in words beside the label.
    answer("POST", "/import/fhir/apply",
           R"({"added":2,"by_kind":{"condition":1,"allergy":1},"skipped":1,
               "not_added":[{"key":4,"label":"Scrisoare","reason":"unsupported_type"}]})");
    state.apply();
    settle(state);
    EXPECT_EQ(state.notAddedTitle(), u"Nu au intrat în dosar"_s);
    EXPECT_EQ(state.notAdded(), QStringList{u"Scrisoare · tip nesuportat încă"_s});
}

TEST_F(ImportScreenTest, KeysGoOutSortedAndTheResultReplacesThePreview) {
    ImportScreenState state;
    previewed(state);
    // Unticks the three entries ticked at the start, so the selection that follows is only what
    // the test chose.
    for (qint64 key : {2, 7, 8})
        state.toggle(key);
    EXPECT_EQ(state.selectedCount(), 0);
    // Ticked out of order on purpose, as the request must carry [2,5,7]. Key 5 shows that a
    // duplicate may still be added by hand.
    for (qint64 key : {7, 2, 5})
        state.toggle(key);
    EXPECT_EQ(state.applyLabel(), u"Add 3 to the record"_s);
    // A null in skipped must be taken like a missing number and not spoil the result.
    answer("POST", "/import/fhir/apply",
           R"({"added":3,"by_kind":{"allergy":1,"procedure":2},"skipped":null})");
    state.apply();
    settle(state);
    const auto& sent = last();
    EXPECT_EQ(sent.rawPath, "/import/fhir/apply");
    // The selection comes last in the body, after the bundle, so the two checks on its ends pin
    // down both parts without repeating the whole file.
    EXPECT_TRUE(sent.body.endsWith(R"(,"select":[2,5,7]})")) << sent.body.toStdString();
    EXPECT_TRUE(sent.body.startsWith(R"({"bundle":{"resourceType":"Bundle")"));
    EXPECT_TRUE(state.hasResult());
    EXPECT_FALSE(state.hasPreview());
    EXPECT_EQ(state.resultTitle(), u"3 records added to the file"_s);
    EXPECT_EQ(state.resultLine(), u"Allergy: 1 · procedure: 2"_s);
    // With the preview gone, the button offers a first file again and not another one.
    EXPECT_EQ(state.pickLabel(), T()->isAlegeFisierul());
}

// A height or BMI goes into the weigh-in of its weight: the button counts
// only what goes in, so one is ticked with its weight and leaves without it.
TEST_F(ImportScreenTest, AMeasureOfAWeighInIsTickedWithItsWeight) {
    // The joins member holds the key of the weight a measure belongs to. Here 2 and 3 belong to
    // weight 1, and 5 belongs to weight 4, which is already in the record.
    answer("POST", "/import/fhir/preview", R"({"items":[
      {"key":1,"kind":"vital","resource_type":"Observation","label":"Body weight"},
      {"key":2,"kind":"vital","resource_type":"Observation","label":"BMI","joins":1},
      {"key":3,"kind":"vital","resource_type":"Observation","label":"Body height","joins":1},
      {"key":4,"kind":"vital","resource_type":"Observation","label":"Body weight","duplicate":true},
      {"key":5,"kind":"vital","resource_type":"Observation","label":"BMI","joins":4},
      {"key":6,"kind":"skipped","resource_type":"Observation","label":"BMI","reason":"no_weight"}],
      "importable":5,"skipped":1})");
    pick(R"({"resourceType":"Bundle","entry":[]})");
    ImportScreenState state;
    state.choose();
    settle(state);
    // Lists the ticked keys in the order of the rows, so the expected vectors below are in that
    // order too.
    const auto ticked = [&state] {
        std::vector<qint64> keys;
        for (const QVariant& item : state.items())
            if (item.toMap().value(u"checked"_s).toBool())
                keys.push_back(item.toMap().value(u"key"_s).toLongLong());
        return keys;
    };
    // The BMI of a weight already in the record waits for that weight.
    EXPECT_EQ(ticked(), (std::vector<qint64>{1, 2, 3}));
    // Unticking the weight takes both its measures along: from {1, 2, 3} to nothing.
    state.toggle(1);
    EXPECT_EQ(ticked(), std::vector<qint64>{});
    EXPECT_EQ(state.applyLabel(), u"Add 0 to the record"_s);
    // Ticking a measure brings its weight, but not the weight's other measure: 2 ticks 1 and
    // leaves 3 alone.
    state.toggle(2);
    EXPECT_EQ(ticked(), (std::vector<qint64>{1, 2}));
    // Weight 4 is ticked with its BMI even though it is a duplicate, since the BMI can't go in
    // without it.
    state.toggle(5);
    EXPECT_EQ(ticked(), (std::vector<qint64>{1, 2, 4, 5}));
    // The link works one way on unticking: the weight stays when its measure goes.
    state.toggle(2);
    EXPECT_EQ(ticked(), (std::vector<qint64>{1, 4, 5}));
    // A skipped entry and a key the preview does not hold cannot be ticked.
    state.toggle(6);
    state.toggle(99);
    EXPECT_EQ(state.selectedCount(), 3);
    EXPECT_EQ(state.applyLabel(), u"Add 3 to the record"_s);
}

// Only an import that went in makes the lists it joined read again.
TEST_F(ImportScreenTest, AFailedApplyKeepsThePreviewAndTheSelection) {
    ImportScreenState state;
    previewed(state);
    // Watches across both attempts: no change after the failed one, exactly one after the second.
    QSignalSpy conditions(&ConditionsState::instance(), &ConditionsState::changed);
    answer("POST", "/import/fhir/apply", R"({"detail":"boom"})", 500);
    state.apply();
    settle(state);
    EXPECT_EQ(conditions.size(), 0);
    EXPECT_FALSE(MobileRefresh::instance().isArmed());
    EXPECT_EQ(state.error(), T()->isImportulNuAReusitIncearca());
    EXPECT_TRUE(state.hasPreview());
    EXPECT_EQ(state.selectedCount(), 3);
    EXPECT_EQ(state.pickLabel(), T()->isAlegeAltFisier());
    // Takes the place of the failing reply, so the same preview can be sent again without choosing
    // the file anew.
    answer("POST", "/import/fhir/apply", R"({"added":3,"by_kind":{}})");
    state.apply();
    settle(state);
    EXPECT_TRUE(state.error().isEmpty());
    EXPECT_EQ(state.resultTitle(), u"3 records added to the file"_s);
    EXPECT_EQ(conditions.size(), 1);
    // The refresh is armed by the import and comes later, so a spy made only now still catches it.
    QSignalSpy refreshed(&MobileRefresh::instance(), &MobileRefresh::refreshed);
    EXPECT_TRUE(refreshed.wait(5000));
}

TEST_F(ImportScreenTest, ACancelledPickClearsTheResultAndKeepsThePreview) {
    ImportScreenState state;
    previewed(state);
    // An empty answer from the chooser stands for the user cancelling.
    prompt.answer.clear();
    state.choose();
    settle(state);
    EXPECT_TRUE(state.hasPreview());
    EXPECT_TRUE(state.error().isEmpty());
    // The one request is the preview from before; a cancelled choice sends nothing.
    EXPECT_EQ(server.requests().size(), 1u);
}

// Ana is active; a bundle of someone else's ticks nothing, says whose it is,
// and is added only after a question naming both, to Ana's record even when
// another person is active by then.
TEST_F(ImportScreenTest, AFileAboutSomeoneElseTicksNothingAndAsksBeforeAdding) {
    const PatientProfile ana = PatientProfile::fromJson({{"id", 101},
                                                         {"display_name", "Ana Popescu"},
                                                         {"is_primary", true},
                                                         {"birth_date", "1988-03-21"}});
    const PatientProfile ioana = PatientProfile::fromJson(
        {{"id", 102}, {"display_name", "Ioana Popescu"}, {"relation", "child"}});
    // Both people are known and Ana is the active one, so the preview belongs to her record.
    ActiveProfileState::instance().setProfilesForTesting({ana, ioana}, ana);
    answer("POST", "/import/fhir/preview", kPreview);
    pick(R"({"resourceType":"Bundle","entry":[{"resource":{"resourceType":"Patient",
             "name":[{"given":["Martha"],"family":"DeLarosa"}],"birthDate":"1972-05-01"}}]})");
    ImportScreenState state;
    state.choose();
    settle(state);
    ASSERT_TRUE(state.hasPreview());
    EXPECT_TRUE(state.anotherPerson());
    EXPECT_EQ(state.selectedCount(), 0);
    EXPECT_EQ(state.anotherPersonLine(), u"This file is about Martha DeLarosa, not Ana Popescu."_s);

    // Nothing is ticked for a stranger's file, so one entry is ticked by hand to have something to
    // add.
    state.toggle(2);
    QSignalSpy asked(&state, &ImportScreenState::confirmationAsked);
    state.apply();
    // Checked without waiting, as apply() asks before it returns and starts no request.
    ASSERT_EQ(asked.size(), 1);
    EXPECT_EQ(asked.at(0).at(0).toString(),
              u"Add the entries about Martha DeLarosa to the record of Ana Popescu?"_s);
    EXPECT_EQ(server.requests().size(), 1u) << "nothing added before the answer";

    // Switches the active person while the question is open. The state must keep the person the
    // question named.
    ActiveProfileState::instance().setProfilesForTesting({ana, ioana}, ioana);
    EXPECT_EQ(state.personName(), u"Ana Popescu"_s);
    answer("POST", "/import/fhir/apply", R"({"added":1,"by_kind":{"allergy":1}})");
    // The argument true means the question was answered with yes.
    state.apply(true);
    settle(state);
    EXPECT_EQ(last().rawPath, "/import/fhir/apply");
    // 101 is Ana's id. Reading the active profile at this point would have sent 102 and put the
    // entries in Ioana's record.
    EXPECT_EQ(last().header("X-Profile-Id"), QByteArray("101"));
    EXPECT_TRUE(state.hasResult());
    ActiveProfileState::instance().setProfilesForTesting({}, std::nullopt);
}

// Once the user says a file about someone else belongs in the record, its
// entries are ticked as for the person's own file and go in without a second
// question; leaving with ticks asks first; a tick keeps every row.
TEST_F(ImportScreenTest, ConfirmingAnotherPersonTicksAsForTheirOwnFile) {
    // Ana has no birth date here, so the names alone tell the two people apart.
    const PatientProfile ana = PatientProfile::fromJson(
        {{"id", 101}, {"display_name", "Ana Popescu"}, {"is_primary", true}});
    ActiveProfileState::instance().setProfilesForTesting({ana}, ana);
    answer("POST", "/import/fhir/preview", kPreview);
    pick(R"({"resourceType":"Bundle","entry":[{"resource":{"resourceType":"Patient",
             "name":[{"given":["Martha"],"family":"DeLarosa"}]}}]})");
    ImportScreenState state;
    state.choose();
    settle(state);
    ASSERT_TRUE(state.anotherPerson());
    EXPECT_EQ(state.selectedCount(), 0);
    // With nothing ticked, leaving loses nothing and no question is needed.
    EXPECT_EQ(state.leaveQuestion(), QString());
    EXPECT_EQ(state.rows()->rowCount(), 7);

    // Attached after the preview has filled the model, so only later changes count. A reset or a
    // removed row would rebuild rows in the view and lose the keyboard focus.
    QSignalSpy reset(state.rows(), &QAbstractItemModel::modelReset);
    QSignalSpy removed(state.rows(), &QAbstractItemModel::rowsRemoved);
    state.confirmPerson();
    EXPECT_TRUE(state.personConfirmed());
    EXPECT_EQ(state.selectedCount(), 3);
    EXPECT_FALSE(itemOf(state, 5).value(u"checked"_s).toBool()) << "a duplicate stays unticked";
    EXPECT_EQ(state.leaveQuestion(), T()->isParasestiFaraSaAdaugi());
    // Leaves 2 and 8 of the three, which is the selection expected in the request below.
    state.toggle(7);
    EXPECT_EQ(reset.size(), 0);
    EXPECT_EQ(removed.size(), 0);
    EXPECT_EQ(state.rows()->rowCount(), 7);

    QSignalSpy asked(&state, &ImportScreenState::confirmationAsked);
    answer("POST", "/import/fhir/apply", R"({"added":2,"by_kind":{}})");
    state.apply();
    settle(state);
    EXPECT_EQ(asked.size(), 0);
    EXPECT_TRUE(last().body.endsWith(R"(,"select":[2,8]})")) << last().body.toStdString();
    // Once the entries are in, the question goes away again.
    EXPECT_EQ(state.leaveQuestion(), QString()) << "nothing left to lose";
    ActiveProfileState::instance().setProfilesForTesting({}, std::nullopt);
}

// Words in another order or case, diacritics and a second given name leave
// the file the person's own.
TEST_F(ImportScreenTest, TheSamePersonWrittenOtherwiseIsNoStranger) {
    const PatientProfile ana = PatientProfile::fromJson({{"id", 101},
                                                         {"display_name", "Ana Popescu"},
                                                         {"is_primary", true},
                                                         {"birth_date", "1988-03-21"}});
    // Each patient is compared with Ana Popescu, born 1988-03-21. A birth date holding only the
    // year 1988 agrees with hers, while 1988-03-22 makes a different person in spite of the same
    // name. Ioana differs by name alone. A Patient without a name or a date gives nothing to
    // compare and doesn't count as someone else.
    const struct {
        const char* patient;
        bool another;
    } cases[] = {
        {R"("name":[{"given":["Ana","Maria"],"family":"POPESCU"}],"birthDate":"1988-03-21")",
         false},
        {R"("name":[{"text":"Popescu Ana"}],"birthDate":"1988")", false},
        {R"("name":[{"given":["Ana"],"family":"Popescu"}],"birthDate":"1988-03-22")", true},
        {R"("name":[{"given":["Ioana"],"family":"Popescu"}])", true},
        {R"("gender":"female")", false},
    };
    ActiveProfileState::instance().setProfilesForTesting({ana}, ana);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.patient);
        answer("POST", "/import/fhir/preview", kPreview);
        // Only the members inside the Patient change from case to case; the rest of the bundle is
        // the same.
        pick(QByteArray(
                 R"({"resourceType":"Bundle","entry":[{"resource":{"resourceType":"Patient",)") +
             c.patient + "}}]}");
        ImportScreenState state;
        state.choose();
        settle(state);
        ASSERT_TRUE(state.hasPreview());
        EXPECT_EQ(state.anotherPerson(), c.another);
        // The 3 are the keys 2, 7 and 8 of the shared preview.
        EXPECT_EQ(state.selectedCount(), c.another ? 0 : 3);
    }
    ActiveProfileState::instance().setProfilesForTesting({}, std::nullopt);
}

// A bundle of several people is someone else's as soon as one of them is
// not the person: the first Patient alone would let a second one's entries
// in unnoticed.
TEST_F(ImportScreenTest, ABundleOfSeveralPeopleTicksNothingWhenOneIsSomeoneElse) {
    const PatientProfile ana = PatientProfile::fromJson({{"id", 101},
                                                         {"display_name", "Ana Popescu"},
                                                         {"is_primary", true},
                                                         {"birth_date", "1988-03-21"}});
    const char* const anaPatient =
        R"({"resource":{"resourceType":"Patient","name":[{"given":["Ana"],"family":"Popescu"}],
            "birthDate":"1988-03-21"}})";
    const char* const martha =
        R"({"resource":{"resourceType":"Patient","name":[{"given":["Martha"],"family":"DeLarosa"}],
            "birthDate":"1972-05-01"}})";
    // Without a name this person can only be called by the birth date, which is what the texts
    // below expect.
    const char* const nameless =
        R"({"resource":{"resourceType":"Patient","birthDate":"1950-01-02"}})";
    const char* const anaAgain = R"({"resource":{"resourceType":"Patient",
            "name":[{"text":"Popescu Ana"}]}})";
    // The line names everyone in the order of the file, Ana included, and the question only those
    // who are not her. Empty texts mark the case where both Patients are Ana, written in two ways.
    const struct {
        std::vector<const char*> patients;
        const char* line;
        const char* question;
    } cases[] = {
        {{anaPatient, martha},
         "This file is about several people: Ana Popescu and Martha DeLarosa. The entries go "
         "into the record of Ana Popescu.",
         "Add the entries about Martha DeLarosa to the record of Ana Popescu?"},
        {{martha, anaPatient, nameless},
         "This file is about several people: Martha DeLarosa, Ana Popescu, and 1950-01-02. The "
         "entries go into the record of Ana Popescu.",
         "Add the entries about Martha DeLarosa and 1950-01-02 to the record of Ana Popescu?"},
        {{anaPatient, anaAgain}, "", ""},
    };
    ActiveProfileState::instance().setProfilesForTesting({ana}, ana);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        QByteArray bundle = R"({"resourceType":"Bundle","entry":[)";
        // The comma is left out after the last patient, found by comparing pointers. This works
        // while no list holds the same pointer twice; a repeated one would lose its comma and
        // break the JSON.
        for (const char* patient : c.patients)
            bundle += QByteArray(patient) + (patient == c.patients.back() ? "" : ",");
        answer("POST", "/import/fhir/preview", kPreview);
        pick(bundle + "]}");
        ImportScreenState state;
        state.choose();
        settle(state);
        ASSERT_TRUE(state.hasPreview());
        const bool another = *c.line != '\0';
        EXPECT_EQ(state.anotherPerson(), another);
        EXPECT_EQ(state.selectedCount(), another ? 0 : 3);
        EXPECT_EQ(state.anotherPersonLine(), QString::fromUtf8(c.line));
        // With no stranger in the file there is no question to check.
        if (!another)
            continue;
        // Puts one entry in the selection, so that apply() has something to ask about.
        state.toggle(2);
        QSignalSpy asked(&state, &ImportScreenState::confirmationAsked);
        state.apply();
        ASSERT_EQ(asked.size(), 1);
        EXPECT_EQ(asked.at(0).at(0).toString(), QString::fromUtf8(c.question));
    }
    ActiveProfileState::instance().setProfilesForTesting({}, std::nullopt);
}

TEST_F(ImportScreenTest, AFileThatFailsToReadReplacesTheEarlierPreview) {
    ImportScreenState state;
    previewed(state);
    // The second file replaces the first behind the chooser; the state still holds the preview of
    // the first.
    pick("not json at all");
    state.choose();
    settle(state);
    EXPECT_EQ(state.error(), T()->isFisierulNuEUnBundle());
    EXPECT_FALSE(state.hasPreview());
    EXPECT_EQ(state.selectedCount(), 0);
    // Passing true skips the question, so this is the most direct way to add. The count stays at
    // the one preview request because the failed read dropped the earlier bundle.
    state.apply(true);
    EXPECT_EQ(server.requests().size(), 1u) << "the earlier file cannot be added";
}

} // namespace
