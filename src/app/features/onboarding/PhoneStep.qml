import QtQuick
import Zivazivu.Features.Onboarding

// The phone step of the onboarding flow.
PlaceholderStep {
    id: root

    objectName: "phoneStep"
    stepTitle: "Phone"
}
