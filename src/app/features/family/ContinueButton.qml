import QtQuick
import Zivazivu.Theme
import Zivazivu.Widgets

// The chooser's gradient button: continue as the selected person.
Rectangle {
    id: root

    property string label: ""
    property real progress: 0

    signal tapped

    implicitHeight: 56
    radius: 30
    opacity: root.enabled ? 1 : 0.55
    scale: root.enabled ? 1 - 0.03 * root.progress : 1
    gradient: Gradient {
        orientation: Gradient.Horizontal
        GradientStop { position: 0; color: KitPalette.brandBlue }
        GradientStop { position: 0.5; color: KitPalette.brandAzure }
        GradientStop { position: 1; color: KitPalette.brandIndigo }
    }
    Accessible.role: Accessible.Button
    Accessible.name: root.label

    Behavior on scale {
        NumberAnimation { duration: 120 }
    }

    Row {
        anchors.centerIn: parent
        spacing: 10

        Text {
            text: root.label
            textFormat: Text.PlainText
            color: KitPalette.onBrand
            font.pixelSize: 17
            font.weight: Font.Bold
        }

        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: Glyphs.arrowRight
            textFormat: Text.PlainText
            color: KitPalette.onBrand
            font.family: Glyphs.family
            font.pixelSize: 20
            // Forward points to the end edge.
            rotation: root.LayoutMirroring.enabled ? 180 : 0
        }
    }

    TapButton {
        id: button

        anchors.fill: parent
        Accessible.name: root.label
        onClicked: root.tapped()
    }

    FocusRing {
        control: button
        controlRadius: root.radius
    }
}
