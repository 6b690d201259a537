import QtQuick

// The phone step of the onboarding flow.
PlaceholderStep {
    id: root

    objectName: "phoneStep"
    stepTitle: "Phone"
}
