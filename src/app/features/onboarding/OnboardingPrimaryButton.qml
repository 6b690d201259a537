import QtQuick
import Zivazivu.Features.Onboarding
import QtQuick.Controls
import Zivazivu.Theme
import Zivazivu.Widgets

// The main button of an onboarding step: the brand gradient, dimmed without
// an action, a progress ring while busy.
PressScale {
    id: root

    property string label: ""
    property bool hasAction: false
    property bool busy: false
    readonly property bool enabledNow: root.hasAction && !root.busy

    signal triggered

    implicitHeight: 56
    opacity: root.hasAction ? 1 : 0.45
    interactive: root.enabledNow
    Accessible.role: Accessible.Button
    Accessible.name: root.label
    onTapped: root.triggered()

    Behavior on opacity {
        NumberAnimation { duration: 180 }
    }

    GradientFill {
        width: root.width
        height: root.height
        radius: 18
        startY: 0.5
        endY: 0.5
        colors: [KitPalette.brandNavy, KitPalette.brandBlue, KitPalette.brandIndigoDeep]

        SoftShadow {
            visible: root.enabledNow
            radius: parent.radius
            blur: 18
            offsetY: 6
            color: MTokens.at(KitPalette.brandBlue, 0x38 / 255)
        }

        Text {
            anchors.centerIn: parent
            visible: !root.busy
            text: root.label
            textFormat: Text.PlainText
            color: KitPalette.onBrand
            font.pixelSize: 16
            font.weight: Font.DemiBold
        }

        KitBusyIndicator {
            anchors.centerIn: parent
            visible: root.busy
            running: root.busy
            width: 28
            height: 28
            color: KitPalette.onBrand
        }
    }
}
