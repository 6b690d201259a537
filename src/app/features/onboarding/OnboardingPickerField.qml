import QtQuick
import Zivazivu.Features.Onboarding
import Zivazivu.Theme
import Zivazivu.Widgets

// A tappable row that opens a picker: leading mark, value, detail, chevron.
PressScale {
    id: root

    property string leading: ""
    // The icon font for a glyph as the leading mark; empty for a flag.
    property string leadingFamily: ""
    property color leadingColor: MTokens.textPrimary
    property string value: ""
    property string detail: ""
    property string accessibleLabel: ""

    implicitHeight: 56
    Accessible.role: Accessible.Button
    Accessible.name: root.accessibleLabel
    Accessible.description: root.value

    Rectangle {
        width: root.width
        height: root.height
        radius: 16
        color: MTokens.surfaceMuted

        Row {
            anchors.fill: parent
            anchors.leftMargin: 14
            anchors.rightMargin: 14
            spacing: 10

            Text {
                width: 28
                anchors.verticalCenter: parent.verticalCenter
                text: root.leading
                textFormat: Text.PlainText
                font.family: root.leadingFamily
                font.pixelSize: root.leadingFamily !== "" ? 20 : 22
                color: root.leadingColor
            }

            Text {
                width: parent.width - 28 - detailText.width - chevron.width - 30
                anchors.verticalCenter: parent.verticalCenter
                text: root.value
                textFormat: Text.PlainText
                elide: Text.ElideRight
                color: MTokens.textPrimary
                font.pixelSize: 17
                font.weight: Font.Medium
            }

            Text {
                id: detailText

                anchors.verticalCenter: parent.verticalCenter
                text: root.detail
                textFormat: Text.PlainText
                color: MTokens.textTertiary
                font.pixelSize: 14
            }

            Text {
                id: chevron

                anchors.verticalCenter: parent.verticalCenter
                text: "\ue06d"
                textFormat: Text.PlainText
                font.family: Glyphs.family
                font.pixelSize: 18
                color: MTokens.textTertiary
            }
        }
    }
}
