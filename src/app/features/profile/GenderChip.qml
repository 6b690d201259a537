import QtQuick
import Zivazivu.Features.Profile
import Zivazivu.Theme
import Zivazivu.Widgets

// One chip of the sex choice: an icon and a label, filled when chosen.
PressScale {
    id: root

    property string icon: ""
    property string label: ""
    property bool selected: false

    // A label too long for one line takes a second one at full size.
    implicitHeight: Math.max(48, caption.height + 16)
    Accessible.role: Accessible.Button
    Accessible.name: root.label
    Accessible.checked: root.selected

    Rectangle {
        width: root.width
        height: root.height
        radius: 14
        color: root.selected ? MTokens.accent : MTokens.surfaceMuted
        border.width: root.selected ? 0 : 1
        border.color: MTokens.hairline

        Behavior on color {
            ColorAnimation { duration: 160 }
        }

        Row {
            id: content

            anchors.centerIn: parent
            spacing: 6

            Text {
                id: mark

                anchors.verticalCenter: parent.verticalCenter
                text: root.icon
                textFormat: Text.PlainText
                font.family: Glyphs.family
                font.pixelSize: 16
                color: root.selected ? KitPalette.onBrand : MTokens.textSecondary
            }

            Text {
                id: caption

                anchors.verticalCenter: parent.verticalCenter
                // 5 px of edge on either side, so that "Nespecificat" stays
                // on one line in a third of the onboarding's card. Measured
                // apart: a wrapping text's own implicit width follows its
                // width, and would bind back to itself.
                width: Math.max(0, Math.min(Math.ceil(captionMetrics.advanceWidth), root.width - mark.width - content.spacing - 10))
                text: root.label
                textFormat: Text.PlainText
                wrapMode: Text.WordWrap
                maximumLineCount: 2
                elide: Text.ElideRight
                color: root.selected ? KitPalette.onBrand : MTokens.textPrimary
                font.pixelSize: 15
                font.weight: root.selected ? Font.Bold : Font.Medium
            }
        }

        TextMetrics {
            id: captionMetrics

            text: root.label
            font: caption.font
        }
    }
}
