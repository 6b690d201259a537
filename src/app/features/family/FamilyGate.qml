import QtQuick
import Zivazivu.Theme

// Where onboarding hands over: the person chooser and then the desktop
// shell take this place.
Rectangle {
    id: root

    objectName: "familyGate"
    color: MTokens.background

    Text {
        anchors.centerIn: parent
        text: "FamilyGate"
        color: MTokens.textPrimary
        font.pixelSize: 28
        font.weight: Font.DemiBold
    }
}
