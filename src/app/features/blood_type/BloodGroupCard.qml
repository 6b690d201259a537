import QtQuick
import QtQuick.Layouts
import Zivazivu.Features.BloodType
import Zivazivu.Theme
import Zivazivu.Widgets

// One blood group to choose: its label large and its antigen beside it.
TapButton {
    id: root

    property string group: ""
    property string caption: ""
    property bool selected: false

    objectName: "bt-group-" + root.group
    implicitHeight: 72
    Accessible.role: Accessible.Button
    Accessible.name: BloodTypeText.groupLabel(root.group) + ", " + root.caption
    Accessible.checkable: true
    Accessible.checked: root.selected
    scale: root.pressed ? 0.95 : root.selected ? 1.02 : 1

    Behavior on scale {
        NumberAnimation {
            duration: 160
        }
    }

    background: Rectangle {
        radius: 18
        border.width: root.selected ? 0 : 1
        // The navy tint vanishes on the dark sheet; there the theme's outline.
        border.color: MTokens.dark ? MTokens.hairline : MTokens.at(BloodTypePalette.chosenBottom, 0.14)
        gradient: Gradient {
            GradientStop {
                position: 0
                color: root.selected ? BloodTypePalette.chosenTop : MTokens.surface
            }
            GradientStop {
                position: 1
                color: root.selected ? BloodTypePalette.chosenBottom : MTokens.surface
            }
        }
    }

    contentItem: RowLayout {
        spacing: 10

        Text {
            Layout.leftMargin: 8
            text: BloodTypeText.groupLabel(root.group)
            textFormat: Text.PlainText
            color: root.selected ? BloodTypePalette.onChosen : MTokens.textPrimary
            font.family: "Inter"
            font.weight: Font.ExtraBold
            font.pixelSize: 28
        }

        Text {
            Layout.fillWidth: true
            text: root.caption
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            maximumLineCount: 2
            elide: Text.ElideRight
            color: root.selected ? BloodTypePalette.onChosen : MTokens.textSecondary
            font.pixelSize: 12
        }

        Rectangle {
            Layout.rightMargin: 8
            visible: root.selected
            width: 22
            height: 22
            radius: 11
            color: BloodTypePalette.check

            Text {
                anchors.centerIn: parent
                text: "\u2713"
                textFormat: Text.PlainText
                color: BloodTypePalette.onChosen
                font.weight: Font.Bold
            }
        }
    }

    FocusRing {
        control: root
        controlRadius: 18
    }
}
