import QtQuick
import Zivazivu.Theme
import Zivazivu.Widgets

// One entry of the search sheet: a leading mark, the title with an optional
// subtitle, the trailing text and, when chosen, a check mark.
PressScale {
    id: root

    property string title: ""
    property string subtitle: ""
    property string leading: ""
    property bool leadingIsGlyph: false
    property string trailing: ""
    property bool selected: false

    implicitHeight: 56
    Accessible.role: Accessible.Button
    Accessible.name: root.title
    Accessible.checked: root.selected

    Rectangle {
        x: 12
        width: root.width - 24
        height: root.height - 4
        radius: 14
        color: root.selected ? MTokens.at(MTokens.accent, 0.12) : "transparent"

        Row {
            anchors.fill: parent
            anchors.leftMargin: 8
            anchors.rightMargin: 12
            spacing: 10

            Text {
                width: 32
                anchors.verticalCenter: parent.verticalCenter
                horizontalAlignment: Text.AlignHCenter
                text: root.leading
                textFormat: Text.PlainText
                font.family: root.leadingIsGlyph ? Glyphs.family : ""
                font.pixelSize: root.leadingIsGlyph ? 20 : 22
                color: MTokens.textTertiary
            }

            Column {
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - 32 - trailingText.width - check.width - 30

                Text {
                    width: parent.width
                    horizontalAlignment: Text.AlignLeft
                    text: root.title
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    color: root.selected ? MTokens.accent : MTokens.textPrimary
                    font.pixelSize: 16
                    font.weight: root.selected ? Font.Bold : Font.Medium
                }

                Text {
                    visible: root.subtitle !== ""
                    width: parent.width
                    horizontalAlignment: Text.AlignLeft
                    text: root.subtitle
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    color: MTokens.textTertiary
                    font.pixelSize: 13
                }
            }

            Text {
                id: trailingText

                anchors.verticalCenter: parent.verticalCenter
                text: root.trailing
                textFormat: Text.PlainText
                color: root.selected ? MTokens.accent : MTokens.textSecondary
                font.pixelSize: 15
            }

            Text {
                id: check

                anchors.verticalCenter: parent.verticalCenter
                width: root.selected ? 20 : 0
                visible: root.selected
                text: Glyphs.check
                textFormat: Text.PlainText
                font.family: Glyphs.family
                font.pixelSize: 18
                color: MTokens.accent
            }
        }
    }
}
