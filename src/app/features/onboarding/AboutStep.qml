import QtQuick
import Zivazivu.Features.Onboarding

// The about step of the onboarding flow.
PlaceholderStep {
    id: root

    objectName: "aboutStep"
    stepTitle: "About"
}
