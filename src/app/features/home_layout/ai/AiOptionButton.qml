import QtQuick
import Zivazivu.Theme
import Zivazivu.Widgets
import Zivazivu.Features.HomeLayout.Ai

// A choice on an assistant card: white when primary, translucent otherwise;
// faded while it has no action.
PressScale {
    id: root

    required property string label
    property bool primary: false

    implicitHeight: 34
    focusRadius: 10
    opacity: root.interactive ? 1 : 0.5
    Accessible.role: Accessible.Button
    Accessible.name: root.label

    Behavior on opacity {
        NumberAnimation {
            duration: 150
        }
    }

    Rectangle {
        width: root.width
        height: root.height
        radius: 10
        color: root.primary ? AiCardPalette.white : MTokens.at(AiCardPalette.white, 0.14)
        border.width: root.primary ? 0 : 1
        border.color: MTokens.at(AiCardPalette.white, 0.2)

        Text {
            anchors.fill: parent
            anchors.leftMargin: 8
            anchors.rightMargin: 8
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            text: root.label
            textFormat: Text.PlainText
            // A long word of some languages ("Hat nichts damit zu tun") takes
            // a smaller size on its one line before it is cut.
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 11
            elide: Text.ElideRight
            color: root.primary ? AiCardPalette.primaryLabel : AiCardPalette.white
            font: MText.adjust(MText.body, 13, Font.DemiBold)
        }
    }
}
