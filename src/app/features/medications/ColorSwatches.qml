pragma ComponentBehavior: Bound

import QtQuick
import Zivazivu.Features.Medications
import Zivazivu.Theme
import Zivazivu.Widgets

// The eight colour pairs a box can take; the chosen one is outlined.
Flow {
    id: root

    // {primary, secondary}
    property var swatches: []
    property int selectedIndex: -1

    signal picked(int index)

    spacing: 8

    Repeater {
        model: root.swatches

        TapButton {
            id: swatch

            required property var modelData
            required property int index

            width: 40
            height: 40
            focusPolicy: Qt.StrongFocus
            Accessible.role: Accessible.RadioButton
            Accessible.name: String(swatch.modelData.primary)
            Accessible.checked: swatch.index === root.selectedIndex
            onClicked: root.picked(swatch.index)

            background: Rectangle {
                radius: 12
                scale: swatch.down ? 0.94 : 1
                border.width: swatch.index === root.selectedIndex ? 2 : 0.5
                border.color: swatch.index === root.selectedIndex ? MTokens.textPrimary : MTokens.hairline
                gradient: Gradient {
                    orientation: Gradient.Vertical
                    GradientStop { position: 0; color: swatch.modelData.secondary }
                    GradientStop { position: 1; color: swatch.modelData.primary }
                }
            }

            FocusRing {
                control: swatch
                controlRadius: 12
            }
        }
    }
}
