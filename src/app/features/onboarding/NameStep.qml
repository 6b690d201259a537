import QtQuick
import Zivazivu.Features.Onboarding
import Zivazivu.L10n

// The name step of the onboarding flow: first and last name.
OnboardingScaffold {
    id: root

    readonly property NameStepState stepState: NameStepState {
        firstName: first.text
        lastName: last.text
        onDone: root.done()
    }

    property string firstName: ""
    property string lastName: ""

    signal done

    objectName: "nameStep"
    title: L10n.t.obNameTitle
    subtitle: L10n.t.obNameSubtitle
    primaryLabel: L10n.t.continue
    hasPrimaryAction: root.stepState.ready && !root.stepState.saving
    busy: root.stepState.saving
    backLabel: L10n.t.commonBack
    onPrimaryTriggered: root.stepState.continueStep()

    Column {
        width: parent.width
        spacing: 6

        OnboardingFieldLabel {
            text: L10n.t.firstName
        }

        OnboardingTextField {
            id: first

            objectName: "firstName"
            width: parent.width
            hint: L10n.t.obFirstNameHint
            text: root.firstName
            onSubmitted: last.field.forceActiveFocus()
        }

        Item {
            width: 1
            height: 12
        }

        OnboardingFieldLabel {
            text: L10n.t.obLastName
        }

        OnboardingTextField {
            id: last

            objectName: "lastName"
            width: parent.width
            hint: L10n.t.obLastNameHint
            text: root.lastName
            error: root.stepState.error
            onSubmitted: {
                if (root.stepState.ready)
                    root.stepState.continueStep();
            }
        }
    }
}
