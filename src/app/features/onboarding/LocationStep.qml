import QtQuick
import Zivazivu.Features.Onboarding
import Zivazivu.L10n
import Zivazivu.Theme

// The location step of the onboarding flow: asks for the location
// permission; `done` tells whether it was granted.
OnboardingScaffold {
    id: root

    readonly property LocationStepState stepState: LocationStepState {
        onDone: granted => root.done(granted)
    }

    signal done(bool granted)

    objectName: "locationStep"
    title: L10n.t.obLocationTitle
    subtitle: L10n.t.obLocationSubtitle
    illustration: picture
    primaryLabel: L10n.t.obLocationAllow
    hasPrimaryAction: !root.stepState.denied
    busy: root.stepState.busy
    secondaryLabel: L10n.t.obLocationLater
    backLabel: L10n.t.commonBack
    onPrimaryTriggered: root.stepState.allow()
    onSecondaryTriggered: root.stepState.later()

    Component {
        id: picture

        LocationIllustration {
            chipText: L10n.t.obLocationChip
        }
    }

    Text {
        visible: root.stepState.denied
        width: parent.width
        text: L10n.t.obLocationDenied
        textFormat: Text.PlainText
        wrapMode: Text.WordWrap
        color: KitPalette.danger
        font.pixelSize: 14
    }

    Text {
        objectName: "locationUnanswered"
        visible: root.stepState.unanswered
        width: parent.width
        text: L10n.t.obLocationNoAnswer
        textFormat: Text.PlainText
        wrapMode: Text.WordWrap
        color: KitPalette.danger
        font.pixelSize: 14
    }
}
