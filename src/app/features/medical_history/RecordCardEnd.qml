import QtQuick
import Zivazivu.L10n
import Zivazivu.Theme
import Zivazivu.Widgets

// The end of an editor's card: the delete button, or for an entry written
// by a clinic or another app the building that says so.
Item {
    id: root

    property bool external: false
    property string externalHint: L10n.t.recExternalHint

    signal remove

    implicitWidth: 36
    implicitHeight: 36

    Text {
        anchors.centerIn: parent
        visible: root.external
        text: Glyphs.building
        textFormat: Text.PlainText
        font.family: Glyphs.family
        font.pixelSize: 18
        color: MTokens.textTertiary

        HoverHandler {
            id: hover
        }

        AppToolTip {
            visible: hover.hovered
            text: root.externalHint
        }
    }

    AppButton {
        id: bin

        objectName: "delete"
        anchors.fill: parent
        visible: !root.external
        flat: true
        leftPadding: 0
        rightPadding: 0
        font.family: Glyphs.family
        text: Glyphs.trash
        Accessible.name: L10n.t.delete
        onClicked: root.remove()

        AppToolTip {
            visible: bin.hovered
            text: L10n.t.delete
        }
    }
}
