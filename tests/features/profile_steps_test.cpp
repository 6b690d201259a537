/*
 * Tests the onboarding steps for the name and for birth date and sex, with a recorder in place of
 * the profile service. A step takes its input through setters, reports whether it is ready, and on
 * saving hands one JSON body to the recorder, which stores it and may then throw. The tests read
 * the body, the result of the save and the error text shown to the user. The step for the birth
 * date also gets its today as a function, so its limits do not depend on the real day.
 */
#include "features/onboarding/about_step_state.h"
#include "features/onboarding/name_step_state.h"
#include "l10n/t.h"
#include "services/service_failure.h"
#include "support/sync_wait.h"

#include <boost/json.hpp>

#include <gtest/gtest.h>

using namespace zivazivu;
using zivazivu::testing::syncWait;

namespace {

// Records what a step sends and fails on demand when failure is set. The saver keeps a pointer to
// this object, so it must outlive the step and must not be moved.
struct Saved {
    std::vector<boost::json::object> bodies;
    std::exception_ptr failure;

    std::function<QCoro::Task<void>(boost::json::object)> saver() {
        return [this](boost::json::object body) -> QCoro::Task<void> {
            // Stored before the throw, so that failed attempts are counted too.
            bodies.push_back(body);
            if (failure)
                std::rethrow_exception(failure);
            co_return;
        };
    }
};

} // namespace

TEST(NameStep, IsReadyWithTwoNamesThatAreMoreThanBlanks) {
    Saved saved;
    NameStepState step(saved.saver());
    step.setFirstName(u"  "_qs);
    step.setLastName(u"Pop"_qs);
    EXPECT_FALSE(step.ready());
    // A step that is not ready returns false without calling the saver.
    EXPECT_FALSE(syncWait(step.saveNames()));
    EXPECT_TRUE(saved.bodies.empty());

    step.setFirstName(u"  Ana Maria "_qs);
    EXPECT_TRUE(step.ready());
    EXPECT_TRUE(syncWait(step.saveNames()));
    ASSERT_EQ(saved.bodies.size(), 1u);
    // Blanks around a name are dropped and the one inside stays. The comparison of the text also
    // fixes the order of the keys.
    EXPECT_EQ(boost::json::serialize(saved.bodies.front()),
              R"({"prenume":"Ana Maria","nume":"Pop"})");
}

// The user sees the step's own message, not the text of the exception, and the next edit takes it
// away.
TEST(NameStep, TypingAfterAFailedSaveRemovesTheError) {
    Saved saved;
    saved.failure = std::make_exception_ptr(std::runtime_error("Eroare profil [PUT]: 500"));
    NameStepState step(saved.saver());
    step.setFirstName(u"Ana"_qs);
    step.setLastName(u"Pop"_qs);
    EXPECT_FALSE(syncWait(step.saveNames()));
    EXPECT_EQ(step.error(), T()->obSaveError());
    EXPECT_FALSE(step.saving());
    step.setLastName(u"Popa"_qs);
    EXPECT_TRUE(step.error().isEmpty());
}

// The steps save through one path: a text the server refuses as too long is
// said with the most it keeps, any other failure as the step's own error.
TEST(ProfileSteps, AFailedSaveSaysATextTooLongOrTheStepsOwnError) {
    const struct {
        const char* name;
        std::exception_ptr failure;
        QString text;
    } failures[] = {
        {"a text too long",
         std::make_exception_ptr(ServiceFailure(
             u"Eroare profil [PUT]: "_qs, 422,
             boost::json::parse(R"({"detail":"too_long","field":"nume","max_length":200})"))),
         T()->netTextulEPreaLung(200, u"200"_qs)},
        {"another failure", std::make_exception_ptr(std::runtime_error("Eroare profil [PUT]: 500")),
         T()->obSaveError()},
    };
    for (const auto& f : failures) {
        SCOPED_TRACE(f.name);
        Saved saved;
        saved.failure = f.failure;
        NameStepState names(saved.saver());
        names.setFirstName(u"Ana"_qs);
        names.setLastName(u"Pop"_qs);
        EXPECT_FALSE(syncWait(names.saveNames()));
        EXPECT_EQ(names.error(), f.text);

        AboutStepState about(saved.saver(), [] { return QDate(2026, 12, 15); });
        // Both values are set so that the step is ready; otherwise the save would stop before
        // reaching the saver.
        about.setSex(u"Nespecificat"_qs);
        about.chooseBirthDate(QDate(1988, 3, 21));
        EXPECT_FALSE(syncWait(about.saveAbout()));
        EXPECT_EQ(about.error(), f.text);
        // One body from each step: a failed save is not repeated by itself.
        EXPECT_EQ(saved.bodies.size(), 2u);
    }
}

// Without a choice the wheel starts on 1 January of the year 30 years back, 2025 - 30 = 1995. A
// date after today becomes today, and once a date is chosen the wheel starts there.
TEST(AboutStep, StartsTheWheelThirtyYearsBackAndBoundsIt) {
    Saved saved;
    AboutStepState step(saved.saver(), [] { return QDate(2025, 6, 10); });
    EXPECT_EQ(step.wheelStart(), QDate(1995, 1, 1));
    EXPECT_EQ(step.earliest(), QDate(1900, 1, 1));
    EXPECT_EQ(step.latest(), QDate(2025, 6, 10));
    step.chooseBirthDate(QDate(2030, 1, 1));
    EXPECT_EQ(step.birthDate(), QDate(2025, 6, 10));
    step.chooseBirthDate(QDate(1988, 3, 21));
    EXPECT_EQ(step.wheelStart(), QDate(1988, 3, 21));
}

TEST(AboutStep, StoresTheLocalDateAndAnUnspecifiedSex) {
    Saved saved;
    AboutStepState step(saved.saver(), [] { return QDate(2026, 12, 15); });
    EXPECT_FALSE(step.ready());
    step.setSex(u"Nespecificat"_qs);
    // "Nespecificat" is an answer like the others here, so what is still lacking is the birth
    // date.
    EXPECT_FALSE(step.ready());
    // Midnight in Bucharest is the evening before in UTC.
    step.chooseBirthDate(QDateTime(QDate(1988, 3, 21), QTime(0, 0)));
    EXPECT_TRUE(step.ready());
    EXPECT_TRUE(syncWait(step.saveAbout()));
    ASSERT_EQ(saved.bodies.size(), 1u);
    // Converted to UTC, the date would have been sent as 1988-03-20.
    EXPECT_EQ(boost::json::serialize(saved.bodies.front()),
              R"({"data_nasterii":"1988-03-21","gen":"Nespecificat"})");
}
