pragma ComponentBehavior: Bound

import QtQuick
import Zivazivu.Features.WeighIn
import Zivazivu.Features.Wellbeing
import Zivazivu.L10n
import Zivazivu.Theme

// The day, the weight readout and ruler, a child's growth bands and the
// save button.
Rectangle {
    id: root

    required property WeighInPageState page
    required property WbPalette wb
    required property color pageColor

    signal pickDayRequested

    implicitHeight: column.implicitHeight + 36
    radius: 24
    border.width: 0.5
    border.color: root.wb.hairline
    gradient: Gradient {
        GradientStop { position: 0; color: Qt.tint(root.pageColor, MTokens.at(WeighInColors.accent, root.wb.dark ? 0.16 : 0.12)) }
        GradientStop { position: 1; color: root.wb.surface }
    }

    Column {
        id: column

        x: 20
        y: 18
        width: root.width - 40

        DayPicker {
            anchors.horizontalCenter: parent.horizontalCenter
            page: root.page
            wb: root.wb
            onPickRequested: root.pickDayRequested()
        }

        Item { width: 1; height: 18 }

        Readout {
            width: parent.width
            page: root.page
            wb: root.wb
        }

        Item { width: 1; height: 6 }

        WeightRuler {
            width: parent.width
            from: root.page.rulerFrom
            to: root.page.rulerTo
            stepSize: 0.1
            value: root.page.value
            color: WeighInColors.accent
            Accessible.name: L10n.t.readouTrageRiglaPanaLaGreutatea
            onValueMoved: moved => root.page.rulerChanged(moved)
        }

        Item { width: 1; height: bands.count > 0 ? 14 : 0 }

        Column {
            width: parent.width
            spacing: 10

            Repeater {
                id: bands

                model: root.page.bands

                GrowthBand {
                    width: parent.width
                    wb: root.wb
                }
            }
        }

        Item { width: 1; height: 18 }

        SaveButton {
            objectName: "saveButton"
            width: parent.width
            page: root.page
        }
    }
}
