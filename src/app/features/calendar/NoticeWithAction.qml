import QtQuick
import Zivazivu.L10n
import Zivazivu.Theme
import Zivazivu.Widgets

// A message with one action, such as where an entry is edited or the undo of
// what was just done; it stays until used or dismissed, or for `durationMs`
// when that is set, as a snack bar does.
Rectangle {
    id: root

    property string text: ""
    property string actionLabel: ""
    property string route: ""
    property int durationMs: 0

    signal navigate(string route)

    function show(text: string, actionLabel: string, route: string): void {
        root.text = text;
        root.actionLabel = actionLabel;
        root.route = route;
        root.visible = true;
        action.forceActiveFocus();
        if (root.durationMs > 0)
            expiry.restart();
    }

    visible: false
    z: 10
    width: 560
    height: row.implicitHeight + 20
    radius: 14
    color: MTokens.inverseFill
    Keys.onEscapePressed: root.visible = false

    Timer {
        id: expiry

        interval: root.durationMs
        onTriggered: root.visible = false
    }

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

            objectName: "noticeAction"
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
            color: MTokens.onInverse
            Accessible.name: L10n.t.trClose
            onClicked: root.visible = false
        }
    }
}
