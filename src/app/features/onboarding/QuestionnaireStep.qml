import QtQuick

// The questionnaire step of the onboarding flow.
PlaceholderStep {
    id: root

    objectName: "questionnaireStep"
    stepTitle: "Questionnaire"
}
