/*
 * Decides from a set of plain facts which first-run steps remain, and gives the steps their text
 * names. The functions keep no state and do no input or output, so equal facts give an equal plan.
 */
#include "features/onboarding/onboarding_plan.h"

#include <QStringList>

namespace zivazivu {

// The order of these tests is the order in which the user sees the steps. With hasLanguage and
// phoneSkipped true and the other facts false, the result is name, about, location.
QList<OnboardingStep> planOnboardingSteps(const OnboardingFacts& facts) {
    QList<OnboardingStep> steps;
    if (!facts.hasLanguage)
        steps.append(OnboardingStep::language);
    if (!facts.hasPhone && !facts.phoneSkipped)
        steps.append(OnboardingStep::phone);
    if (!facts.hasName)
        steps.append(OnboardingStep::name);
    if (!facts.hasAbout)
        steps.append(OnboardingStep::about);
    if (!facts.locationDone)
        steps.append(OnboardingStep::location);
    if (facts.questionnairePending)
        steps.append(OnboardingStep::questionnaire);
    return steps;
}

QString stepName(OnboardingStep step) {
    // Having no default branch lets the compiler warn when a new enumerator lacks a name.
    switch (step) {
    case OnboardingStep::language:
        return QStringLiteral("language");
    case OnboardingStep::phone:
        return QStringLiteral("phone");
    case OnboardingStep::name:
        return QStringLiteral("name");
    case OnboardingStep::about:
        return QStringLiteral("about");
    case OnboardingStep::location:
        return QStringLiteral("location");
    case OnboardingStep::questionnaire:
        return QStringLiteral("questionnaire");
    }
    return {};
}

// Text for the log; an empty list gives "[]".
QString stepListText(const QList<OnboardingStep>& steps) {
    QStringList names;
    for (const OnboardingStep step : steps)
        names.append(QStringLiteral("OnboardingStep.") + stepName(step));
    return u'[' + names.join(QStringLiteral(", ")) + u']';
}

} // namespace zivazivu
