import QtQuick
import Zivazivu.Features.WeighIn
import Zivazivu.Features.Wellbeing
import Zivazivu.Theme
import Zivazivu.Widgets

// A row of the body card: a green icon tile, a label over a value and, when
// given, an action pill.
Item {
    id: root

    required property WbPalette wb
    required property string icon
    required property string label
    required property string value
    property string action: ""

    signal actionTapped

    implicitHeight: Math.max(34, texts.implicitHeight)

    Rectangle {
        id: tile

        // Anchored, so that right to left it stands at the row's start too.
        anchors.left: parent.left
        anchors.verticalCenter: parent.verticalCenter
        width: 34
        height: 34
        radius: 10
        color: MTokens.at(WeighInColors.accent, 0.12)

        Text {
            anchors.centerIn: parent
            text: root.icon
            textFormat: Text.PlainText
            color: WeighInColors.accent
            font.family: "Material Icons"
            font.pixelSize: 18
        }
    }

    // Each line at the row's start in either direction, a figure of Latin
    // letters too.
    Column {
        id: texts

        anchors.left: tile.right
        anchors.leftMargin: 12
        anchors.right: pill.left
        anchors.rightMargin: 8
        anchors.verticalCenter: parent.verticalCenter

        Text {
            width: parent.width
            horizontalAlignment: Text.AlignLeft
            text: root.label
            textFormat: Text.PlainText
            elide: Text.ElideRight
            color: root.wb.textFaint
            font.pixelSize: 12
        }

        Text {
            width: parent.width
            horizontalAlignment: Text.AlignLeft
            text: root.value
            textFormat: Text.PlainText
            elide: Text.ElideRight
            color: root.wb.text
            font.pixelSize: 14
            font.bold: true
        }
    }

    PressScale {
        id: pill

        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        visible: root.action !== ""
        width: root.action !== "" ? actionText.implicitWidth + 28 : 0
        height: actionText.implicitHeight + 16
        focusRadius: height / 2
        Accessible.role: Accessible.Button
        Accessible.name: root.action
        onTapped: root.actionTapped()

        Rectangle {
            width: pill.width
            height: pill.height
            radius: height / 2
            color: MTokens.at(WeighInColors.accent, 0.14)

            Text {
                id: actionText

                anchors.centerIn: parent
                text: root.action
                textFormat: Text.PlainText
                color: WeighInColors.accent
                font.pixelSize: 12
                font.bold: true
            }
        }
    }
}
