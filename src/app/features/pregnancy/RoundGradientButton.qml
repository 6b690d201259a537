import QtQuick
import Zivazivu.Theme
import Zivazivu.Widgets

// The big round button of a pregnancy tool: a gradient disc with its shadow,
// a large value over a small label.
PressScale {
    id: root

    property var colors: []
    property string value: ""
    property string label: ""
    property real valueSize: 54

    width: 160
    height: 160
    focusRadius: width / 2
    Accessible.role: Accessible.Button
    Accessible.name: root.label

    SoftShadow {
        anchors.fill: parent
        radius: width / 2
        blur: 24
        offsetY: 10
        color: MTokens.at(root.colors.length > 0 ? root.colors[root.colors.length - 1] : MTokens.accent, 0.35)
    }

    GradientFill {
        anchors.fill: parent
        radius: width / 2
        colors: root.colors
        startX: 0
        startY: 0
        endX: 1
        endY: 1
    }

    Column {
        anchors.centerIn: parent
        width: parent.width - 24

        Text {
            width: parent.width
            text: root.value
            textFormat: Text.PlainText
            horizontalAlignment: Text.AlignHCenter
            color: KitPalette.onBrand
            font: MText.adjust(MText.display, root.valueSize, 800)
        }

        Text {
            width: parent.width
            text: root.label
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
            horizontalAlignment: Text.AlignHCenter
            color: MTokens.at(KitPalette.onBrand, 0.9)
            font: MText.adjust(MText.small, 13, 600)
        }
    }
}
