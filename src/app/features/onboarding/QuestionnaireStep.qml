import QtQuick
import Zivazivu.Features.Onboarding

// The questionnaire step of the onboarding flow.
PlaceholderStep {
    id: root

    objectName: "questionnaireStep"
    stepTitle: "Questionnaire"
}
