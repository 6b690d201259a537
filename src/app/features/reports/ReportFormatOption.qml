import QtQuick
import QtQuick.Controls
import Zivazivu.Features.Reports
import Zivazivu.Theme

// One file format to choose: its icon, label and description, with a check
// when chosen.
AbstractButton {
    id: root

    property string label: ""
    property string description: ""
    property string glyph: ""
    property bool selected: false

    padding: 14
    focusPolicy: Qt.StrongFocus
    Accessible.name: root.label
    Accessible.role: Accessible.RadioButton

    background: Rectangle {
        radius: 6
        color: root.selected ? Qt.alpha(ReportPalette.selectFill, 0.06) : MTokens.surfaceMuted
        border.width: root.visualFocus ? 2 : root.selected ? 1.4 : 0.5
        border.color: root.selected || root.visualFocus ? ReportPalette.selectFill : Qt.alpha(MTokens.textPrimary, 0.07)

        Behavior on color {
            ColorAnimation {
                duration: 180
                easing.type: Easing.OutCubic
            }
        }
    }

    contentItem: Column {
        spacing: 2

        Item {
            width: parent.width
            height: 20

            // Anchored, so that right to left mirrors it as it mirrors the
            // check across from it.
            Text {
                objectName: "formatGlyph"
                anchors.left: parent.left
                text: root.glyph
                textFormat: Text.PlainText
                color: root.selected ? ReportPalette.selectFill : MTokens.textPrimary
                font.family: Glyphs.family
                font.pixelSize: 20
            }

            Rectangle {
                objectName: "formatCheck"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                width: 18
                height: 18
                radius: 9
                color: root.selected ? ReportPalette.selectFill : "transparent"
                border.width: root.selected ? 0 : 1.5
                border.color: ReportPalette.optionRing

                Text {
                    anchors.centerIn: parent
                    visible: root.selected
                    text: Glyphs.check
                    textFormat: Text.PlainText
                    color: KitPalette.onBrand
                    font.family: Glyphs.family
                    font.pixelSize: 12
                }
            }
        }

        Item {
            width: 1
            height: 8
        }

        Text {
            width: parent.width
            horizontalAlignment: Text.AlignLeft
            text: root.label
            textFormat: Text.PlainText
            color: MTokens.textPrimary
            font: MText.adjust(MText.body, 14, 600)
        }

        Text {
            width: parent.width
            horizontalAlignment: Text.AlignLeft
            text: root.description
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
            color: MTokens.textSecondary
            font: MText.adjust(MText.small, 12, 400)
        }
    }
}
