import QtQuick
import Zivazivu.Theme
import Zivazivu.Widgets

// A tappable card of the personal information page: a leading mark, the
// field's name, its value (muted while unset), an optional pill and a
// chevron.
MCard {
    id: root

    property string mark: ""
    property bool markIsGlyph: true
    property bool markFaded: false
    property string label: ""
    property string value: ""
    property bool valueMuted: false
    property bool valueBold: false
    property string pill: ""

    actionable: true
    implicitHeight: 76
    Accessible.role: Accessible.Button
    Accessible.name: root.label + ": " + root.value

    Row {
        anchors.fill: parent
        spacing: 12

        Text {
            anchors.verticalCenter: parent.verticalCenter
            width: 28
            horizontalAlignment: Text.AlignHCenter
            text: root.mark
            textFormat: Text.PlainText
            font.family: root.markIsGlyph ? Glyphs.family : ""
            font.pixelSize: root.markIsGlyph ? 22 : 24
            color: MTokens.accent
            opacity: root.markFaded ? 0.4 : 1
        }

        Column {
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - 28 - pillBox.width - chevron.width - 3 * parent.spacing
            spacing: 2

            Text {
                width: parent.width
                horizontalAlignment: Text.AlignLeft
                text: root.label
                textFormat: Text.PlainText
                elide: Text.ElideRight
                font.pixelSize: 12
                color: MTokens.textTertiary
            }

            Text {
                width: parent.width
                horizontalAlignment: Text.AlignLeft
                text: root.value
                textFormat: Text.PlainText
                elide: Text.ElideRight
                font.pixelSize: 16
                font.weight: root.valueBold ? Font.Bold : Font.DemiBold
                color: root.valueMuted ? MTokens.textTertiary : MTokens.textPrimary
            }
        }

        Rectangle {
            id: pillBox

            anchors.verticalCenter: parent.verticalCenter
            visible: root.pill !== ""
            width: root.pill === "" ? 0 : pillText.implicitWidth + 16
            height: 24
            radius: 12
            color: MTokens.at(MTokens.accent, 0.12)

            Text {
                id: pillText

                anchors.centerIn: parent
                text: root.pill
                textFormat: Text.PlainText
                font.pixelSize: 12
                font.weight: Font.DemiBold
                color: MTokens.accent
            }
        }

        Text {
            id: chevron

            anchors.verticalCenter: parent.verticalCenter
            text: Glyphs.chevronRight
            textFormat: Text.PlainText
            font.family: Glyphs.family
            font.pixelSize: 18
            color: MTokens.textTertiary
        }
    }
}
