import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zivazivu.Features.Vitals
import Zivazivu.Theme
import Zivazivu.Widgets

// One reading of the history. A reading entered by hand swipes from the end
// towards the start (or takes Delete) to be deleted; the row springs back
// and leaves only when the reload no longer holds it.
SwipeDelegate {
    id: root

    required property var row

    signal remove

    // The row slides over its red background, never past the card.
    clip: true
    padding: 0
    topPadding: root.row.first ? 4 : 10
    bottomPadding: 4
    swipe.enabled: root.row.swipeable
    swipe.right: Rectangle {
        anchors.fill: parent
        radius: 10
        color: VitalsColors.danger

        Text {
            anchors.right: parent.right
            anchors.rightMargin: 12
            anchors.verticalCenter: parent.verticalCenter
            text: Glyphs.trash
            textFormat: Text.PlainText
            color: VitalsColors.onDanger
            font.family: Glyphs.family
            font.pixelSize: 20
        }
    }
    swipe.onCompleted: {
        root.swipe.close();
        root.remove();
    }
    Keys.onDeletePressed: {
        if (root.row.swipeable)
            root.remove();
    }
    Accessible.name: root.row.main + " " + root.row.detail

    background: Item {
        Rectangle {
            width: parent.width
            height: 0.5
            visible: !root.row.first
            color: MTokens.hairline
        }
    }

    contentItem: RowLayout {
        spacing: 10

        Text {
            text: root.row.icon
            textFormat: Text.PlainText
            color: root.row.color
            font.family: Glyphs.family
            font.pixelSize: 16
        }

        Column {
            Layout.fillWidth: true
            spacing: 2

            Row {
                spacing: 4

                Text {
                    text: root.row.main
                    textFormat: Text.PlainText
                    color: MTokens.textPrimary
                    font: MText.adjust(MText.body, 14, 600)
                }

                Text {
                    visible: root.row.unit !== ""
                    text: root.row.unit
                    textFormat: Text.PlainText
                    color: MTokens.textTertiary
                    font: MText.adjust(MText.small, 11, 400)
                }
            }

            Text {
                width: parent.width
                visible: root.row.detail !== ""
                text: root.row.detail
                textFormat: Text.PlainText
                elide: Text.ElideRight
                color: root.row.pressure ? root.row.color : MTokens.textSecondary
                font: MText.adjust(MText.small, 12, 400)
            }
        }

        SourceChip {
            source: root.row.source
        }

        Text {
            text: root.row.time
            textFormat: Text.PlainText
            color: MTokens.textTertiary
            font: MText.adjust(MText.small, 12, 400)
        }
    }

    FocusRing {
        control: root
    }
}
