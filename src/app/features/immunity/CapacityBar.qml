import QtQuick
import Zivazivu.Features.Immunity
import Zivazivu.L10n
import Zivazivu.Theme
import Zivazivu.Widgets

// The defence capacity: a bar with the ceiling's dashed marker, and the
// chips of what lowers and what supports it. Left to right in every
// language.
Column {
    id: root

    required property var capacity
    required property var level

    spacing: 8

    ImGrow {
        id: grow
    }

    Text {
        width: root.width
        text: L10n.t.imCapTitle
        textFormat: Text.PlainText
        color: MTokens.textPrimary
        font.pixelSize: 14
        font.weight: Font.Medium
    }

    Item {
        width: root.width
        height: 26
        LayoutMirroring.enabled: false
        LayoutMirroring.childrenInherit: true

        Rectangle {
            y: 4
            width: parent.width
            height: 18
            radius: 9
            color: MTokens.surfaceMuted
        }

        Rectangle {
            y: 4
            width: Math.max(18, root.capacity.fill * parent.width * grow.value)
            height: 18
            radius: 9
            gradient: Gradient {
                orientation: Gradient.Horizontal

                GradientStop {
                    position: 0
                    color: root.level.start
                }

                GradientStop {
                    position: 1
                    color: root.level.end
                }
            }

            SoftShadow {
                radius: 9
                blur: 8
                color: MTokens.at(root.level.color, 0.3)
            }
        }

        Item {
            visible: root.capacity.showCeiling
            x: root.capacity.ceiling * parent.width - 1
            width: 2
            height: parent.height
            clip: true

            Repeater {
                model: 6

                Rectangle {
                    required property int index

                    y: 5 * index
                    width: 2
                    height: 3
                    color: MTokens.textTertiary
                }
            }
        }
    }

    Text {
        visible: root.capacity.showCeiling
        width: root.width
        text: L10n.t.imCapCeiling
        textFormat: Text.PlainText
        wrapMode: Text.WordWrap
        color: MTokens.textTertiary
        font: MText.small
    }

    Text {
        visible: root.capacity.down.length > 0
        text: L10n.t.imCapDown
        textFormat: Text.PlainText
        color: MTokens.textSecondary
        font: MText.small
    }

    PillRow {
        visible: root.capacity.down.length > 0
        width: root.width
        labels: root.capacity.down
        textColor: ImmunityPalette.warning
        fillColor: MTokens.at(ImmunityPalette.warning, 0.1)
    }

    Text {
        visible: root.capacity.up.length > 0
        text: L10n.t.imCapUp
        textFormat: Text.PlainText
        color: MTokens.textSecondary
        font: MText.small
    }

    PillRow {
        visible: root.capacity.up.length > 0
        width: root.width
        labels: root.capacity.up
        textColor: ImmunityPalette.good
        fillColor: MTokens.at(ImmunityPalette.good, 0.1)
    }
}
