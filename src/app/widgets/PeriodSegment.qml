import QtQuick
import Zivazivu.Theme
import Zivazivu.Widgets

// One pill of the period choice; the current one is filled.
PressScale {
    id: root

    property string label: ""
    property bool current: false

    implicitWidth: text.implicitWidth + 28
    implicitHeight: text.implicitHeight + 14

    Rectangle {
        anchors.fill: parent
        radius: height / 2
        color: root.current ? MTokens.inverseFill : MTokens.surfaceMuted
        Behavior on color {
            ColorAnimation {
                duration: Motion.stateDuration
            }
        }

        Text {
            id: text

            anchors.centerIn: parent
            text: root.label
            textFormat: Text.PlainText
            color: root.current ? MTokens.onInverse : MTokens.textSecondary
            font: MText.adjust(MText.caption, 0, 600)
        }
    }
}
