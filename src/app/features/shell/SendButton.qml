import QtQuick
import Zivazivu.Theme
import Zivazivu.Widgets
import Zivazivu.L10n
import Zivazivu.Features.Shell

// The composer's round send button, in the assistant's gradient when
// something can be sent.
PressScale {
    id: root

    property bool ready: false

    objectName: "quickCaptureSend"
    implicitWidth: 38
    implicitHeight: 38
    interactive: root.ready
    Accessible.role: Accessible.Button
    Accessible.name: L10n.t.qasTrimiteAsistentului

    GradientFill {
        width: 38
        height: 38
        radius: 19
        colors: [KitPalette.brandCyan, KitPalette.brandBlue, KitPalette.brandViolet]
        startX: 0
        startY: 0.5
        endX: 1
        endY: 0.5
        opacity: root.ready ? 1 : 0

        Behavior on opacity {
            NumberAnimation {
                duration: 260
            }
        }
    }

    Rectangle {
        width: 38
        height: 38
        radius: 19
        visible: !root.ready
        color: MTokens.at(MTokens.textTertiary, 0.28)
    }

    Text {
        anchors.centerIn: parent
        text: ShellGlyphs.arrowUp
        textFormat: Text.PlainText
        color: KitPalette.onBrand
        font.family: "lucide"
        font.pixelSize: 21
    }
}
