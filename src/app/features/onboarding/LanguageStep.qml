import QtQuick
import Zivazivu.Features.Onboarding

// The language step of the onboarding flow.
PlaceholderStep {
    id: root

    objectName: "languageStep"
    stepTitle: "Language"
}
