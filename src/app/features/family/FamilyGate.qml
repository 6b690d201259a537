import QtQuick
import Zivazivu.Features.Calendar
import Zivazivu.Features.Conditions
import Zivazivu.Features.Family
import Zivazivu.Features.Pregnancy
import Zivazivu.Features.Shell
import Zivazivu.Features.Wellbeing
import Zivazivu.State

// Between onboarding and the shell: the person chooser until a person was
// chosen in this run, then the shell.
Item {
    id: root

    property bool entered: false

    objectName: "familyGate"
    Component.onCompleted: root.entered = chooserProbe.alreadyChosen

    ProfileEntryScreenState {
        id: chooserProbe
    }

    ProfileEntryScreen {
        objectName: "family"
        anchors.fill: parent
        visible: !root.entered
        gate: true
        onEntered: root.entered = true
    }

    Loader {
        id: shellLoader

        anchors.fill: parent
        active: root.entered
        opacity: root.entered ? 1 : 0
        scale: root.entered ? 1 : 0.985
        sourceComponent: Item {
            ShellPage {
                objectName: "shell"
                anchors.fill: parent
            }

            SharedPersonNotice {
                anchors.fill: parent
            }
        }

        Behavior on opacity {
            NumberAnimation { duration: 420; easing.type: Easing.OutCubic }
        }

        Behavior on scale {
            NumberAnimation { duration: 420; easing.type: Easing.OutCubic }
        }
    }

    // The shell's quick add asks for the condition form and the event editor.
    ConditionFormHost {}

    PregnancyHost {}

    // The wellbeing check-in over the shell, and the streak's corner card.
    WellbeingHost {
        anchors.fill: parent
        backdrop: shellLoader
    }

    EventEditorHost {}

    // The shell's person menu asks for a person's look sheet.
    ProfilePhotoSheet {
        id: lookSheet
    }

    Connections {
        target: PersonSheetRequests

        function onLookRequested(personId: int) {
            lookSheet.personId = personId;
            lookSheet.open();
        }
    }
}
