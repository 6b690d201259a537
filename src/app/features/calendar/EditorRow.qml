import QtQuick
import QtQuick.Controls
import Zivazivu.L10n
import Zivazivu.Theme

// A row of the editor's groups, 52 high: icon, label, value, then a chevron
// or, with `clearable`, a clear button.
ItemDelegate {
    id: root

    property string glyph: ""
    property string label: ""
    property string value: ""
    property bool clearable: false

    signal cleared

    height: 52
    Accessible.name: root.label + " " + root.value

    contentItem: Row {
        spacing: 12

        Text {
            anchors.verticalCenter: parent.verticalCenter
            width: 22
            text: root.glyph
            font.family: Glyphs.family
            font.pixelSize: 18
            color: MTokens.accent
        }

        Text {
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - 34 - value.width - tail.width - 24
            text: root.label
            textFormat: Text.PlainText
            elide: Text.ElideRight
            color: MTokens.textPrimary
            font: MText.body
        }

        Text {
            id: value

            anchors.verticalCenter: parent.verticalCenter
            text: root.value
            textFormat: Text.PlainText
            color: MTokens.textSecondary
            font: MText.body
            font.features: {
                "tnum": 1
            }
        }

        Item {
            id: tail

            anchors.verticalCenter: parent.verticalCenter
            width: 28
            height: 28

            Text {
                anchors.centerIn: parent
                visible: !root.clearable
                text: Glyphs.chevronRight
                font.family: Glyphs.family
                font.pixelSize: 16
                color: MTokens.textTertiary
            }

            RoundButton {
                anchors.fill: parent
                visible: root.clearable
                flat: true
                text: Glyphs.cross
                font.family: Glyphs.family
                Accessible.name: L10n.t.trClose
                onClicked: root.cleared()
            }
        }
    }
}
