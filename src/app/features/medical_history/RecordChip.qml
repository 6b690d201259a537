import QtQuick
import Zivazivu.Theme
import Zivazivu.Widgets

// A pill that can be selected; its look changes over 120 ms.
PressScale {
    id: root

    property string label: ""
    property bool selected: false

    Accessible.role: Accessible.Button
    Accessible.name: root.label
    Accessible.checked: root.selected
    focusRadius: height / 2
    implicitWidth: text.implicitWidth + 28
    implicitHeight: text.implicitHeight + 14

    Rectangle {
        anchors.fill: parent
        radius: height / 2
        color: root.selected ? MTokens.inverseFill : MTokens.surface
        border.width: 0.8
        border.color: root.selected ? MTokens.inverseFill : MTokens.hairline
        Behavior on color {
            ColorAnimation {
                duration: 120
            }
        }
        Behavior on border.color {
            ColorAnimation {
                duration: 120
            }
        }

        Text {
            id: text

            anchors.centerIn: parent
            text: root.label
            textFormat: Text.PlainText
            font.family: "Inter"
            font.pixelSize: Math.round(12.5)
            font.weight: Font.DemiBold
            color: root.selected ? MTokens.onInverse : MTokens.textPrimary
            Behavior on color {
                ColorAnimation {
                    duration: 120
                }
            }
        }
    }
}
