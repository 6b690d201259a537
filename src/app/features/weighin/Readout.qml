import QtQuick
import Zivazivu.Features.WeighIn
import Zivazivu.Features.Wellbeing
import Zivazivu.L10n

// The weight under the ruler with its unit, and below it the saved mark,
// the hint or the change against the weigh-in before the day.
Column {
    id: root

    required property WeighInPageState page
    required property WbPalette wb
    // 0 the hint, 1 up, 2 down, 3 the same, 4 saved.
    readonly property int line: root.page.saved ? 4 : root.page.changeKind

    spacing: 6

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 8

        Text {
            id: number

            text: root.page.valueText
            textFormat: Text.PlainText
            color: root.wb.text
            font.family: "Inter"
            font.pixelSize: 62
            font.weight: Font.ExtraBold
            font.letterSpacing: -1.5
            lineHeight: 1.05
        }

        Text {
            anchors.baseline: number.baseline
            text: root.page.unitText
            textFormat: Text.PlainText
            color: WeighInColors.accent
            font.pixelSize: 16
            font.bold: true
        }
    }

    Item {
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.max(chip.implicitWidth, hint.implicitWidth)
        height: Math.max(chip.implicitHeight, hint.implicitHeight)

        Text {
            id: hint

            anchors.centerIn: parent
            opacity: root.line === 0 ? 1 : 0
            text: root.page.changeText
            textFormat: Text.PlainText
            color: root.wb.textMuted
            font.pixelSize: 12

            Behavior on opacity {
                NumberAnimation { duration: 260 }
            }
        }

        WeighInChip {
            id: chip

            anchors.centerIn: parent
            opacity: root.line === 0 ? 0 : 1
            // check circle, trending up, down and flat
            icon: root.line === 4 ? "\ue86c" : root.line === 1 ? "\ue8e5" : root.line === 2 ? "\ue8e3" : "\ue8e4"
            tone: root.line === 4 || root.line === 2 ? WeighInColors.accent : root.line === 1 ? WeighInColors.amber : root.wb.textFaint
            text: root.line === 4 ? L10n.t.btSaved : root.page.changeText

            Behavior on opacity {
                NumberAnimation { duration: 260 }
            }
        }
    }
}
