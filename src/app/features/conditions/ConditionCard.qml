pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import Zivazivu.Theme
import Zivazivu.Widgets

// One condition: its gradient strip, kind icon, name and subtitle, the
// pregnancy line while it is active, and the counts of linked items.
AbstractButton {
    id: root

    // See conditionView.
    property var view: ({name: "", kindIcon: "", subtitle: "", colors: [MTokens.accent], accent: MTokens.accent, pregnancy: null, isActive: true, chips: []})
    property bool dimmed: false

    implicitHeight: column.implicitHeight + 28
    opacity: root.dimmed ? 0.72 : 1
    focusPolicy: Qt.StrongFocus
    Accessible.role: Accessible.Button
    Accessible.name: root.view.name
    Keys.onReturnPressed: root.clicked()
    Keys.onEnterPressed: root.clicked()

    background: Rectangle {
        radius: 20
        color: MTokens.surface
        border.width: root.visualFocus ? 2 : 0.5
        border.color: root.visualFocus ? root.view.accent : MTokens.hairline
        clip: true
        scale: root.down ? 0.97 : 1

        // The condition's colour runs down the card's start edge.
        Rectangle {
            anchors.left: parent.left
            width: 6
            height: parent.height
            radius: 3
            gradient: Gradient {
                GradientStop { position: 0; color: root.view.colors[0] }
                GradientStop { position: 1; color: root.view.colors[root.view.colors.length - 1] }
            }
        }
    }

    Column {
        id: column

        anchors.left: parent.left
        anchors.leftMargin: 20
        y: 14
        width: root.width - 36
        spacing: 10

        // The icon stands above the name where the name does not fit
        // beside it (a third of the home's width), so that it shows whole.
        Item {
            id: head

            readonly property bool stacked: nameMetrics.advanceWidth > column.width - badge.width - chevron.width - 24

            width: column.width
            height: head.stacked ? badge.height + 8 + texts.height : Math.max(badge.height, texts.height)

            TextMetrics {
                id: nameMetrics

                text: root.view.name
                font: name.font
            }

            // Anchored, not placed by x, so that right to left mirrors them.
            MIconBadge {
                id: badge

                anchors.left: parent.left
                icon: root.view.kindIcon
                color: root.view.accent
                size: 40
            }

            Column {
                id: texts

                anchors.left: parent.left
                anchors.leftMargin: head.stacked ? 0 : badge.width + 12
                y: head.stacked ? badge.height + 8 : (head.height - texts.height) / 2
                width: head.stacked ? column.width : column.width - badge.width - chevron.width - 24
                spacing: 2

                Text {
                    id: name

                    width: parent.width
                    horizontalAlignment: Text.AlignLeft
                    text: root.view.name
                    textFormat: Text.PlainText
                    wrapMode: Text.WordWrap
                    maximumLineCount: 2
                    elide: Text.ElideRight
                    color: MTokens.textPrimary
                    font: MText.adjust(MText.body, 15, 700)
                }

                Text {
                    objectName: "conditionSubtitle"
                    width: parent.width
                    horizontalAlignment: Text.AlignLeft
                    text: root.view.subtitle
                    textFormat: Text.PlainText
                    wrapMode: Text.WordWrap
                    color: MTokens.textSecondary
                    font: MText.adjust(MText.small, 12, 400)
                }
            }

            Text {
                id: chevron

                anchors.right: parent.right
                y: ((head.stacked ? badge.height : head.height) - chevron.height) / 2
                text: Glyphs.chevronRight
                textFormat: Text.PlainText
                color: MTokens.textTertiary
                font.family: Glyphs.family
                font.pixelSize: 18
            }
        }

        PregnancyLine {
            width: column.width
            visible: root.view.pregnancy !== undefined && root.view.pregnancy !== null && root.view.isActive
            pregnancy: root.view.pregnancy
            accent: root.view.accent
        }

        Flow {
            width: column.width
            visible: root.view.chips.length > 0
            spacing: 6

            Repeater {
                model: root.view.chips

                LinkChip {
                    required property var modelData

                    chip: modelData
                }
            }
        }
    }
}
