import QtQuick
import QtQuick.Controls
import Zivazivu.Theme
import Zivazivu.Widgets

// A round tool of the composer: microphone, photo or attach.
PressScale {
    id: root

    property string glyph: ""
    property string label: ""
    property bool active: false
    property bool busy: false
    property bool available: true

    implicitWidth: 36
    implicitHeight: 36
    interactive: root.available
    Accessible.role: Accessible.Button
    Accessible.name: root.label

    HoverHandler {
        id: hover
    }

    Rectangle {
        width: 36
        height: 36
        radius: 18
        color: root.active ? KitPalette.danger : MTokens.surface
        border.width: 0.5
        border.color: MTokens.hairline

        Behavior on color {
            ColorAnimation {
                duration: 180
            }
        }

        KitBusyIndicator {
            anchors.fill: parent
            anchors.margins: 6
            visible: root.busy
            running: root.busy
        }

        Text {
            anchors.centerIn: parent
            visible: !root.busy
            text: root.glyph
            textFormat: Text.PlainText
            color: root.active ? KitPalette.onBrand : !root.available ? MTokens.textTertiary : MTokens.textSecondary
            font.family: "lucide"
            font.pixelSize: 18
        }
    }

    AppToolTip {
        visible: hover.hovered
        text: root.label
        delay: 500
    }
}
