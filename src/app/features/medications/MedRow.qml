import QtQuick
import QtQuick.Controls
import Zivazivu.Features.Medications
import Zivazivu.Theme

// One medicine box of the list: the box, its name and strength, its purpose,
// its schedule and today's doses; ended ones are dimmed.
AbstractButton {
    id: root

    // See medicationView.
    required property var med
    property bool ended: false

    implicitHeight: Math.max(box.height, column.implicitHeight) + 32
    opacity: root.ended ? 0.62 : 1
    focusPolicy: Qt.StrongFocus
    Accessible.role: Accessible.Button
    Accessible.name: root.med.name
    Keys.onReturnPressed: root.clicked()
    Keys.onEnterPressed: root.clicked()

    background: Rectangle {
        radius: 22
        color: MTokens.surface
        border.width: root.visualFocus ? 2 : 0.5
        border.color: root.visualFocus ? MTokens.accent : MTokens.hairline
        scale: root.down ? 0.98 : 1
    }

    MedBox {
        id: box

        anchors.left: parent.left
        anchors.leftMargin: 16
        anchors.verticalCenter: parent.verticalCenter
        size: 118
        name: root.med.shortName
        strength: root.med.strength
        footnote: root.med.footnote
        boxPalette: root.med.palette
    }

    Column {
        id: column

        anchors.verticalCenter: parent.verticalCenter
        anchors.left: box.right
        anchors.leftMargin: 14
        anchors.right: chevron.left
        anchors.rightMargin: 8
        spacing: 2

        // Each line explicitly at the start: a Latin name or a schedule in
        // the server's words would otherwise stand at the end right to left.
        Text {
            width: parent.width
            horizontalAlignment: Text.AlignLeft
            text: root.med.shortName
            textFormat: Text.PlainText
            color: MTokens.textPrimary
            font: MText.adjust(MText.body, 16, 700)
            elide: Text.ElideRight
        }

        Text {
            width: parent.width
            visible: root.med.strength !== ""
            horizontalAlignment: Text.AlignLeft
            text: root.med.strength
            textFormat: Text.PlainText
            color: MTokens.textSecondary
            font: MText.small
            elide: Text.ElideRight
        }

        Item {
            width: 1
            height: 6
            visible: root.med.purpose !== ""
        }

        PurposeTag {
            anchors.left: parent.left
            visible: root.med.purpose !== ""
            width: Math.min(implicitWidth, column.width)
            label: root.med.purpose
            pillPalette: root.med.palette
        }

        Item {
            width: 1
            height: 8
        }

        Row {
            width: parent.width
            spacing: 6

            Text {
                text: root.med.hasSchedule ? Glyphs.pill : Glyphs.inbox
                textFormat: Text.PlainText
                color: MTokens.textSecondary
                font.family: Glyphs.family
                font.pixelSize: 15
            }

            Column {
                width: parent.width - 21

                Text {
                    width: parent.width
                    visible: root.med.active && root.med.hasSchedule
                    horizontalAlignment: Text.AlignLeft
                    text: root.med.doseText
                    textFormat: Text.PlainText
                    color: MTokens.textPrimary
                    font: MText.adjust(MText.small, 13, 700)
                    elide: Text.ElideRight
                }

                Text {
                    width: parent.width
                    horizontalAlignment: Text.AlignLeft
                    text: root.med.active && root.med.hasSchedule ? root.med.frequencyText : root.med.scheduleLine
                    textFormat: Text.PlainText
                    color: MTokens.textSecondary
                    font: MText.small
                    elide: Text.ElideRight
                }
            }
        }

        Row {
            anchors.left: parent.left
            visible: !root.ended && root.med.takenLine !== ""
            topPadding: 6
            spacing: 6

            Text {
                text: Glyphs.circleCheck
                textFormat: Text.PlainText
                color: root.med.allTaken ? MedColors.takenInk : MedColors.pending
                font.family: Glyphs.family
                font.pixelSize: 14
            }

            Text {
                text: root.med.takenLine
                textFormat: Text.PlainText
                color: root.med.allTaken ? MedColors.takenInk : MedColors.pending
                font: MText.adjust(MText.small, 12.5, 600)
            }
        }
    }

    Text {
        id: chevron

        anchors.right: parent.right
        anchors.rightMargin: 16
        anchors.verticalCenter: parent.verticalCenter
        text: Glyphs.chevronRight
        textFormat: Text.PlainText
        color: MTokens.textTertiary
        font.family: Glyphs.family
        font.pixelSize: 18
    }
}
