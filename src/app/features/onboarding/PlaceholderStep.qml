import QtQuick
import Zivazivu.Features.Onboarding
import Zivazivu.L10n

// A step whose own screen is still to come: it shows the frame with the
// step's name and lets the flow move on.
OnboardingScaffold {
    id: root

    property string stepTitle: ""

    signal done

    title: root.stepTitle
    subtitle: ""
    primaryLabel: L10n.t.continue
    hasPrimaryAction: true
    backLabel: L10n.t.commonBack
    onPrimaryTriggered: root.done()
}
