// The first-run steps still missing for a user, in their fixed order.
#pragma once

#include <QList>
#include <QString>

namespace zivazivu {

enum class OnboardingStep { language, phone, name, about, location, questionnaire };

struct OnboardingFacts {
    bool hasAbout = false;
    bool hasLanguage = false;
    bool hasName = false;
    bool hasPhone = false;
    bool locationDone = false;
    bool phoneSkipped = false;
    bool questionnairePending = false;
};

QList<OnboardingStep> planOnboardingSteps(const OnboardingFacts& facts);

// "language", "phone", …
QString stepName(OnboardingStep step);
// "[OnboardingStep.language, OnboardingStep.phone]"
QString stepListText(const QList<OnboardingStep>& steps);

} // namespace zivazivu
