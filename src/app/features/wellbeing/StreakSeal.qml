import QtQuick
import Zivazivu.Features.Wellbeing

// The rosette medal with the streak's length in its centre; grey while
// nothing has been noted today.
Item {
    id: root

    property real size: 56
    property string text: ""
    property bool muted: false

    implicitWidth: root.size
    implicitHeight: root.size

    WbPalette {
        id: wb
    }

    SealPainter {
        id: painter

        anchors.fill: parent
        muted: root.muted
    }

    Text {
        anchors.centerIn: parent
        text: root.text
        textFormat: Text.PlainText
        color: wb.white
        font.pixelSize: painter.numberSize(root.size, root.text.length)
        font.weight: Font.Black
        font.letterSpacing: -0.5
        lineHeight: 1
        style: Text.Raised
        styleColor: root.muted ? wb.numberShadowMuted : wb.numberShadow
    }
}
