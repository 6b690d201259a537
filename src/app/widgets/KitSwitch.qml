import QtQuick
import QtQuick.Controls
import Zivazivu.Theme
import Zivazivu.Widgets

// A switch row: an optional icon, the label, and a track at the end whose
// "on" colour is the accent; Space, Enter and Return toggle it.
Switch {
    id: root

    property string glyph: ""
    property color onColor: MTokens.accent

    function flip(): void {
        root.toggle();
        root.toggled();
    }

    implicitHeight: 44
    leftPadding: 0
    rightPadding: 0
    spacing: 12
    Accessible.name: root.text
    background: null

    Keys.onEnterPressed: root.flip()
    Keys.onReturnPressed: root.flip()

    indicator: Rectangle {
        x: root.mirrored ? root.leftPadding : root.width - width - root.rightPadding
        y: (root.height - height) / 2
        implicitWidth: 44
        implicitHeight: 26
        radius: height / 2
        color: root.checked ? root.onColor : MTokens.surfaceMuted
        border.width: root.checked ? 0 : 1
        border.color: MTokens.hairline
        opacity: root.enabled ? 1 : 0.45

        Behavior on color {
            ColorAnimation {
                duration: Motion.stateDuration
            }
        }

        Rectangle {
            x: root.checked !== root.mirrored ? parent.width - width - 3 : 3
            y: 3
            width: parent.height - 6
            height: width
            radius: width / 2
            color: KitPalette.onBrand
            border.width: root.checked ? 0 : 1
            border.color: MTokens.hairline

            Behavior on x {
                NumberAnimation {
                    duration: Motion.stateDuration
                    easing.type: Easing.OutCubic
                }
            }
        }
    }

    // Without a label or icon the switch is its track alone, so that its
    // width holds the track; room for both was once left at no width.
    contentItem: Row {
        readonly property real trackRoom: root.indicator.width + (root.text !== "" || root.glyph !== "" ? root.spacing : 0)

        spacing: 12
        leftPadding: root.mirrored ? trackRoom : 0
        rightPadding: root.mirrored ? 0 : trackRoom

        Text {
            anchors.verticalCenter: parent.verticalCenter
            width: 22
            visible: root.glyph !== ""
            text: root.glyph
            textFormat: Text.PlainText
            font.family: Glyphs.family
            font.pixelSize: 18
            color: MTokens.accent
        }

        Text {
            anchors.verticalCenter: parent.verticalCenter
            width: root.availableWidth - root.indicator.width - root.spacing - (root.glyph !== "" ? 34 : 0)
            visible: root.text !== ""
            text: root.text
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
            color: MTokens.textPrimary
            font: MText.body
        }
    }

    FocusRing {
        control: root
        controlRadius: 12
    }
}
