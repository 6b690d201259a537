import QtQuick
import QtQuick.Controls
import Zivazivu.Theme

// A condition to link to: a disc of its gradient with its kind icon (a
// check mark once chosen) and its name, bold in its colour once chosen.
AbstractButton {
    id: root

    // {id, name, icon, colors, accent, selected}
    property var chip: ({name: "", icon: "", colors: [MTokens.accent], accent: MTokens.accent, selected: false})

    implicitWidth: row.implicitWidth + 20
    implicitHeight: 34
    focusPolicy: Qt.StrongFocus
    Accessible.role: Accessible.CheckBox
    Accessible.name: root.chip.name
    Accessible.checked: root.chip.selected
    Keys.onReturnPressed: root.clicked()
    Keys.onEnterPressed: root.clicked()

    background: Rectangle {
        radius: height / 2
        color: root.chip.selected ? MTokens.at(root.chip.accent, MTokens.dark ? 0.30 : 0.16) : MTokens.surfaceMuted
        border.width: root.visualFocus ? 2 : root.chip.selected ? 1 : 0
        border.color: root.visualFocus ? MTokens.textPrimary : root.chip.accent
        scale: root.down ? 0.97 : 1
        Behavior on color {
            ColorAnimation { duration: 180 }
        }
    }

    Row {
        id: row

        anchors.centerIn: parent
        spacing: 6

        Rectangle {
            anchors.verticalCenter: parent.verticalCenter
            width: 22
            height: 22
            radius: 11
            gradient: Gradient {
                GradientStop { position: 0; color: root.chip.colors[0] }
                GradientStop { position: 1; color: root.chip.colors[root.chip.colors.length - 1] }
            }

            Text {
                anchors.centerIn: parent
                text: root.chip.selected ? Glyphs.check : root.chip.icon
                textFormat: Text.PlainText
                color: KitPalette.onBrand
                font.family: Glyphs.family
                font.pixelSize: 12
            }
        }

        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: root.chip.name
            textFormat: Text.PlainText
            color: root.chip.selected ? root.chip.accent : MTokens.textPrimary
            font.family: "Inter"
            font.pixelSize: 13
            font.weight: root.chip.selected ? Font.Bold : Font.Medium
        }
    }
}
