import QtQuick

// The location step of the onboarding flow.
PlaceholderStep {
    id: root

    objectName: "locationStep"
    stepTitle: "Location"
}
