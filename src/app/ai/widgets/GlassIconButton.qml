import QtQuick
import QtQuick.Controls
import Zivazivu.Ai
import Zivazivu.Theme
import Zivazivu.Widgets

// A round icon button on glass, 40 across; the primary one glows in the
// assistant's gradient.
AbstractButton {
    id: root

    property string glyph: ""
    property string tooltip: ""
    property real size: 40
    property bool primary: false
    // True while a popup it opened is shown: the tooltip would lie over it.
    property bool popupOpen: false

    // Light blue through blue to violet.
    readonly property Gradient primaryFill: Gradient {
        orientation: Gradient.Horizontal
        GradientStop {
            position: 0
            color: AiPalette.lightBlue
        }
        GradientStop {
            position: 0.5
            color: AiPalette.accent
        }
        GradientStop {
            position: 1
            color: AiPalette.violet
        }
    }

    implicitWidth: root.size
    implicitHeight: root.size
    focusPolicy: Qt.StrongFocus
    Accessible.role: Accessible.Button
    Accessible.name: root.tooltip

    AppToolTip {
        visible: (root.hovered || root.visualFocus) && root.tooltip !== "" && !root.popupOpen
        text: root.tooltip
    }

    background: Rectangle {
        radius: root.size / 2
        border.width: root.primary ? 1 : 0.8
        border.color: MTokens.at(AiPalette.white, root.primary ? 0.55 : 0.18)
        color: root.primary ? AiPalette.accent : MTokens.at(AiPalette.white, 0.12)
        gradient: root.primary ? root.primaryFill : null

        SoftShadow {
            visible: root.primary
            radius: root.size / 2
            color: MTokens.at(AiPalette.accent, 0.55)
            blur: 18
        }

        Rectangle {
            anchors.fill: parent
            radius: parent.radius
            color: AiPalette.white
            opacity: root.pressed ? 0.16 : 0
            Behavior on opacity {
                NumberAnimation {
                    duration: 200
                }
            }
        }
    }

    contentItem: Text {
        text: root.glyph
        textFormat: Text.PlainText
        color: AiPalette.white
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        font.family: Glyphs.family
        font.pixelSize: root.size / 2
    }

    FocusRing {
        control: root
        controlRadius: root.size / 2
    }
}
