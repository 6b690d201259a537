import QtQuick

// The name step of the onboarding flow.
PlaceholderStep {
    id: root

    objectName: "nameStep"
    stepTitle: "Name"
}
