import QtQuick
import Zivazivu.Features.Onboarding

// The name step of the onboarding flow.
PlaceholderStep {
    id: root

    objectName: "nameStep"
    stepTitle: "Name"
}
