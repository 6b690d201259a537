import QtQuick
import Zivazivu.Features.Onboarding

// The location step of the onboarding flow.
PlaceholderStep {
    id: root

    objectName: "locationStep"
    stepTitle: "Location"
}
