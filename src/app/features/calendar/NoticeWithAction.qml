import QtQuick
import Zivazivu.L10n
import Zivazivu.Theme
import Zivazivu.Widgets

// A message that explains where an entry is edited, with the action that
// goes there; it stays until used or dismissed.
Rectangle {
    id: root

    property string text: ""
    property string actionLabel: ""
    property string route: ""

    signal navigate(string route)

    function show(text: string, actionLabel: string, route: string): void {
        root.text = text;
        root.actionLabel = actionLabel;
        root.route = route;
        root.visible = true;
        action.forceActiveFocus();
    }

    visible: false
    z: 10
    width: 560
    height: row.implicitHeight + 20
    radius: 14
    color: MTokens.inverseFill
    Keys.onEscapePressed: root.visible = false

    Row {
        id: row

        x: 16
        anchors.verticalCenter: parent.verticalCenter
        width: root.width - 24
        spacing: 8

        Text {
            width: row.width - action.width - close.width - 16
            anchors.verticalCenter: parent.verticalCenter
            text: root.text
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
            color: MTokens.onInverse
            font: MText.body
        }

        AppButton {
            id: action

            anchors.verticalCenter: parent.verticalCenter
            flat: true
            text: root.actionLabel
            onClicked: {
                root.visible = false;
                root.navigate(root.route);
            }
        }

        GlyphButton {
            id: close

            anchors.verticalCenter: parent.verticalCenter
            width: 32
            height: 32
            flat: true
            glyph: Glyphs.cross
            Accessible.name: L10n.t.trClose
            onClicked: root.visible = false
        }
    }
}
