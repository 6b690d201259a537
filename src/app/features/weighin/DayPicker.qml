import QtQuick
import Zivazivu.Features.WeighIn
import Zivazivu.Features.Wellbeing
import Zivazivu.L10n
import Zivazivu.Theme
import Zivazivu.Widgets

// The day of the weigh-in: the arrows step a day, the pill opens the date
// picker.
Row {
    id: root

    required property WeighInPageState page
    required property WbPalette wb

    signal pickRequested

    spacing: 10

    RoundArrow {
        anchors.verticalCenter: parent.verticalCenter
        wb: root.wb
        glyph: "\ue5cb"
        label: L10n.t.tlPrevious
        onTapped: root.page.previousDay()
    }

    PressScale {
        id: pill

        anchors.verticalCenter: parent.verticalCenter
        implicitWidth: Math.max(130, label.implicitWidth + 40)
        implicitHeight: label.implicitHeight + 22
        focusRadius: height / 2
        Accessible.role: Accessible.Button
        Accessible.name: root.page.dayText
        onTapped: root.pickRequested()

        Rectangle {
            width: pill.implicitWidth
            height: pill.implicitHeight
            radius: height / 2
            color: root.wb.surface
            border.width: 0.5
            border.color: root.wb.hairline
            clip: true

            SoftShadow {
                visible: !root.wb.dark
                radius: parent.radius
                blur: 12
                offsetY: 3
                color: MTokens.at(root.wb.shadow, 0.05)
            }

            Text {
                id: label

                anchors.horizontalCenter: parent.horizontalCenter
                y: (parent.height - height) / 2
                text: root.page.dayText
                textFormat: Text.PlainText
                color: root.wb.text
                font.pixelSize: 14
                font.bold: true

                onTextChanged: arrival.restart()

                ParallelAnimation {
                    id: arrival

                    NumberAnimation { target: label; property: "opacity"; from: 0; to: 1; duration: 260; easing.type: Easing.Bezier; easing.bezierCurve: [0.3, 0.7, 0.4, 1, 1, 1] }
                    NumberAnimation { target: slide; property: "y"; from: label.height / 4; to: 0; duration: 260; easing.type: Easing.Bezier; easing.bezierCurve: [0.3, 0.7, 0.4, 1, 1, 1] }
                }

                transform: Translate { id: slide }
            }
        }
    }

    RoundArrow {
        anchors.verticalCenter: parent.verticalCenter
        wb: root.wb
        glyph: "\ue5cc"
        label: L10n.t.tlNext
        interactive: !root.page.onToday
        onTapped: root.page.nextDay()
    }
}
