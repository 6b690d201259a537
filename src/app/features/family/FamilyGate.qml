import QtQuick
import Zivazivu.Features.Family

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
        // By address, so that the shell's modules load when it is entered,
        // not with the chooser.
        source: "qrc:/Zivazivu/Features/Family/FamilyShell.qml"

        Behavior on opacity {
            NumberAnimation { duration: 420; easing.type: Easing.OutCubic }
        }

        Behavior on scale {
            NumberAnimation { duration: 420; easing.type: Easing.OutCubic }
        }
    }
}
