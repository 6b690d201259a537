/*
 * Follows the answers of the onboarding questionnaire from the choices on its five pages to the
 * JSON body that is submitted. Some tests call questionnaireAnswers() directly with choices and a
 * language's texts; others drive the step, whose loader for the sex, submission and today are
 * passed in as functions. Leaving the fifth page submits, and the event loop must run before the
 * result can be read. The sex is loaded separately and may arrive after choices were made, in
 * which case it can take the pregnancy options back.
 */
#include "features/onboarding/questionnaire_step_state.h"
#include "l10n/current_locale.h"
#include "l10n/t.h"
#include "support/sync_wait.h"

#include <boost/json.hpp>

#include <QCoroTimer>
#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace zivazivu;
using zivazivu::testing::syncWait;

namespace {

// Compared as JSON values, objects are equal whatever the order of their keys; tests that care
// about the order compare the serialized text instead.
boost::json::value parsed(const char* text) {
    return boost::json::parse(text);
}

// The texts of a given language, independent of the current locale.
std::shared_ptr<const AppLocalizations> texts(const char* language) {
    return localizationsFor(QLocale(QString::fromLatin1(language)));
}

// A step whose submission is recorded; the person's sex as given.
struct Questionnaire {
    // The submission writes to sent through this, so the object has to stay where it was built.
    // The sex is loaded to the end here, and a test starts with the pregnancy options already
    // settled.
    explicit Questionnaire(std::optional<QString> sex = std::nullopt)
        : step({[sex]() -> QCoro::Task<std::optional<QString>> { co_return sex; },
                [this](boost::json::object answers) -> QCoro::Task<void> {
                    sent = answers;
                    co_return;
                },
                [] { return QDate(2026, 12, 15); }}) {
        syncWait(step.checkGender());
    }

    // next(false) leaves a page without confirming it. The fifth call submits, and processing the
    // events lets that submission finish.
    void skipAll() {
        for (int page = 0; page < 5; ++page)
            step.next(false);
        QCoreApplication::processEvents();
    }

    // Declared before the step so that it exists as long as the step that may write to it. Empty
    // means nothing was submitted.
    std::optional<boost::json::object> sent;
    QuestionnaireStepState step;
};

} // namespace

TEST(QuestionnaireAnswers, SkippingEveryPageSendsEmptyListsAndNulls) {
    Questionnaire q;
    q.skipAll();
    ASSERT_TRUE(q.sent);
    EXPECT_EQ(boost::json::value(*q.sent),
              parsed(R"({"goals":[],"conditions":[],"allergies":[],"medications":[],)"
                     R"("has_device":null,"device":null,"skipped":true})"));
    // The same body once more as text, which pins the order of the keys as well.
    EXPECT_EQ(boost::json::serialize(*q.sent),
              R"({"goals":[],"conditions":[],"allergies":[],"medications":[],)"
              R"("has_device":null,"device":null,"skipped":true})");
}

// Skipping a page does not undo its choices; "skipped" tells that no page was confirmed, not that
// the lists are empty.
TEST(QuestionnaireAnswers, AChoiceOnASkippedPageIsStillSent) {
    Questionnaire q;
    q.step.toggleGoal(u"fitness"_qs);
    q.step.toggleGoal(u"general"_qs);
    q.skipAll();
    ASSERT_TRUE(q.sent);
    EXPECT_EQ(q.sent->at("goals"), parsed(R"(["fitness","general"])"));
    EXPECT_EQ(q.sent->at("skipped"), true);
}

TEST(QuestionnaireAnswers, ConfirmingOnePageClearsSkipped) {
    Questionnaire q;
    q.step.toggleGoal(u"treatment"_qs);
    EXPECT_TRUE(q.step.answered());
    q.step.next(true);
    // Starts at 1 because the first page was confirmed above; the four others are skipped.
    for (int page = 1; page < 5; ++page)
        q.step.next(false);
    QCoreApplication::processEvents();
    ASSERT_TRUE(q.sent);
    EXPECT_EQ(q.sent->at("skipped"), false);
}

TEST(QuestionnaireAnswers, PregnancyCarriesItsDueDateAndGoesWhenDeselected) {
    QuestionnaireChoices choices;
    choices.conditions = {u"pregnancy"_qs, u"qsAstm"_qs};
    choices.otherCondition = u"  Gută  "_qs;
    choices.dueDate = QDate(2027, 4, 2);
    const auto en = texts("en");
    // The names come in the language of the given texts, while the kind is fixed. The typed
    // condition is trimmed, put last and sent as an illness. The due date belongs to the pregnancy
    // entry alone.
    EXPECT_EQ(questionnaireAnswers(choices, *en).at("conditions"),
              parsed(R"([{"name":"Pregnancy","kind":"pregnancy","due_date":"2027-04-02"},)"
                     R"({"name":"Asthma","kind":"illness"},{"name":"Gută","kind":"illness"}])"));
    // The due date is still set in the choices but is no longer sent, as there is no pregnancy to
    // carry it.
    choices.conditions = {u"qsAstm"_qs};
    EXPECT_EQ(questionnaireAnswers(choices, *en).at("conditions"),
              parsed(R"([{"name":"Asthma","kind":"illness"},{"name":"Gută","kind":"illness"}])"));
}

TEST(QuestionnaireAnswers, TheDeviceNoneMeansNoDevice) {
    QuestionnaireChoices choices;
    choices.device = u"none"_qs;
    const auto ro = texts("ro");
    boost::json::object body = questionnaireAnswers(choices, *ro);
    // Choosing "none" is an answer: false and no device. A skipped page sends null for both.
    EXPECT_EQ(body.at("has_device"), false);
    EXPECT_TRUE(body.at("device").is_null());
    choices.device = u"galaxy_watch"_qs;
    body = questionnaireAnswers(choices, *ro);
    EXPECT_EQ(body.at("has_device"), true);
    EXPECT_EQ(body.at("device"), "galaxy_watch");
}

TEST(QuestionnaireAnswers, AMedicationWithoutFrequencyHasNoFrequencyKey) {
    // The chip reads the frequency in the interface's language; the server
    // keeps its own value.
    CurrentLocale::set(u"en"_qs, u"GB"_qs);
    Questionnaire q;
    q.step.setMedicationName(u"  Metformin "_qs);
    q.step.choosePendingFrequency(u"2x/zi"_qs);
    q.step.addMedication();
    q.step.setMedicationName(u"Euthyrox"_qs);
    q.step.addMedication();
    // A name typed but not added stays out of the body.
    q.step.setMedicationName(u"Never added"_qs);
    EXPECT_EQ(q.step.medicationChips()->choices().first().label, u"Metformin · twice"_qs);
    CurrentLocale::set(u"ro"_qs, u"RO"_qs);
    // The frequency goes out as the stored value "2x/zi" although the chip read "twice". The
    // second medication has no such key, since adding the first one used up the pending frequency.
    EXPECT_EQ(questionnaireAnswers(q.step.choices(), *texts("ro")).at("medications"),
              parsed(R"([{"name":"Metformin","frequency":"2x/zi"},{"name":"Euthyrox"}])"));
}

// Takes the language code as its parameter.
class AllergyCategories : public ::testing::TestWithParam<const char*> {};

// The category hangs on the chip's key, so it stays the same while the substance is translated.
// The typed allergy is trimmed, comes last and falls under "other".
TEST_P(AllergyCategories, FollowTheChipInEveryLanguage) {
    const auto catalogue = texts(GetParam());
    QuestionnaireChoices choices;
    choices.allergies = {u"qsIbuprofen"_qs, u"qsArahide"_qs, u"qsPolen"_qs};
    choices.otherAllergy = u" Latex "_qs;
    boost::json::array expected;
    expected.push_back(
        {{"substance", catalogue->qsIbuprofen().toStdString()}, {"category", "medication"}});
    expected.push_back({{"substance", catalogue->qsArahide().toStdString()}, {"category", "food"}});
    expected.push_back(
        {{"substance", catalogue->qsPolen().toStdString()}, {"category", "environment"}});
    expected.push_back({{"substance", "Latex"}, {"category", "other"}});
    EXPECT_EQ(questionnaireAnswers(choices, *catalogue).at("allergies"), expected);
}

INSTANTIATE_TEST_SUITE_P(Languages, AllergyCategories,
                         ::testing::Values("ro", "en", "cs", "de", "el", "es", "fr"));

// The sex is recognised with blanks around it and also as "m". The first half loads it before
// anything is chosen; the second lets it arrive after pregnancy was chosen both as a goal and as a
// condition, and both must then go.
TEST(QuestionnaireStep, AMaleSexHidesAndDropsPregnancy) {
    Questionnaire q(u" Masculin "_qs);
    EXPECT_FALSE(q.step.pregnancyAllowed());
    for (const Choice& goal : q.step.goalRows()->choices())
        EXPECT_NE(goal.value, u"pregnancy"_qs);
    EXPECT_EQ(q.step.conditionChips()->choices().size(), 8);

    QuestionnaireStepState step({[]() -> QCoro::Task<std::optional<QString>> {
                                     // The delay keeps the sex unknown while the two choices below
                                     // are made.
                                     co_await QCoro::sleepFor(std::chrono::milliseconds(5));
                                     co_return u"m"_qs;
                                 },
                                 [](boost::json::object) -> QCoro::Task<void> { co_return; },
                                 [] { return QDate(2026, 12, 15); }});
    QSignalSpy changed(&step, &OnboardingStepState::changed);
    // Starts the loading without waiting for it, unlike checkGender() under syncWait().
    step.componentComplete();
    step.toggleGoal(u"pregnancy"_qs);
    step.toggleCondition(u"pregnancy"_qs);
    ASSERT_TRUE(changed.wait(1000));
    // A change may be signalled for another reason than the sex, so this waits on until pregnancy
    // is ruled out. A second without a signal ends the loop, and the checks below then fail
    // instead of hanging.
    while (step.pregnancyAllowed() && changed.wait(1000)) {
    }
    EXPECT_TRUE(step.choices().goals.isEmpty());
    EXPECT_TRUE(step.choices().conditions.isEmpty());
}

TEST(QuestionnaireStep, AFailingSexLoaderKeepsPregnancyOffered) {
    QuestionnaireStepState step({[]() -> QCoro::Task<std::optional<QString>> {
                                     // The co_return after the throw is not reached, but it makes
                                     // the lambda a coroutine, so the exception comes out of the
                                     // task when it is awaited and not from the call itself.
                                     throw std::runtime_error("offline");
                                     co_return std::nullopt;
                                 },
                                 [](boost::json::object) -> QCoro::Task<void> { co_return; },
                                 [] { return QDate(2026, 12, 15); }});
    syncWait(step.checkGender());
    EXPECT_TRUE(step.pregnancyAllowed());
    EXPECT_EQ(step.conditionChips()->choices().first().value, u"pregnancy"_qs);
}

// Choosing none empties both the chips and the typed text, and a single typed letter takes the
// none back. For conditions the due date goes along with the pregnancy.
TEST(QuestionnaireStep, ANoneOptionClearsTheTextAndTypingTurnsItOff) {
    Questionnaire q;
    q.step.setOtherAllergy(u"Latex"_qs);
    q.step.toggleAllergy(u"qsPraf"_qs);
    q.step.toggleNoAllergies();
    EXPECT_TRUE(q.step.noAllergies());
    EXPECT_TRUE(q.step.otherAllergy().isEmpty());
    EXPECT_TRUE(q.step.choices().allergies.isEmpty());
    q.step.setOtherAllergy(u"L"_qs);
    EXPECT_FALSE(q.step.noAllergies());

    q.step.toggleCondition(u"pregnancy"_qs);
    q.step.chooseDueDate(QDate(2027, 3, 1));
    q.step.toggleNoConditions();
    EXPECT_TRUE(q.step.dueDateText().isEmpty());
    EXPECT_FALSE(q.step.pregnancyChosen());
}

// Counted from 15 December 2026, the wheel starts 120 days on, on 14 April, and reaches from 30
// days back to 300 days ahead.
TEST(QuestionnaireStep, TheDueDateWheelSpansAMonthBackToTenMonthsOn) {
    Questionnaire q;
    EXPECT_EQ(q.step.dueDateStart(), QDate(2027, 4, 14));
    EXPECT_EQ(q.step.dueDateFirst(), QDate(2026, 11, 15));
    EXPECT_EQ(q.step.dueDateLast(), QDate(2027, 10, 11));
}

TEST(QuestionnaireStep, AFailedSubmissionStaysOnTheLastPageWithTheError) {
    // Counts the calls of the submission, which fails each time.
    int attempts = 0;
    QuestionnaireStepState step(
        {[]() -> QCoro::Task<std::optional<QString>> { co_return std::nullopt; },
         [&](boost::json::object) -> QCoro::Task<void> {
             ++attempts;
             throw std::runtime_error("offline");
             co_return;
         },
         [] { return QDate(2026, 12, 15); }});
    QSignalSpy done(&step, &OnboardingStepState::done);
    for (int page = 0; page < 5; ++page)
        step.next(false);
    QCoreApplication::processEvents();
    // Pages count from 0, so 4 is the last of the five.
    EXPECT_EQ(step.page(), 4);
    EXPECT_FALSE(step.saving());
    EXPECT_EQ(step.error(), T()->obSaveError());
    // Leaving the last page again is the way to retry: it submits a second time, and done() is
    // still not emitted.
    step.next(false);
    QCoreApplication::processEvents();
    EXPECT_EQ(attempts, 2);
    EXPECT_TRUE(done.isEmpty());
}
