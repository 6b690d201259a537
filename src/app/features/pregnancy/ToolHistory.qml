pragma ComponentBehavior: Bound

import QtQuick
import Zivazivu.L10n
import Zivazivu.Theme
import Zivazivu.Widgets

// The past entries of a tool under a header: each row its time, its main
// value and its last column; a row whose save failed says so and is
// tapped to save it again.
Column {
    id: root

    property string title: ""
    property var columns: []
    // {when, main, end, failed, saving}, newest first.
    property var rows: []
    property real maxHeight: 200

    signal retry(int index)

    spacing: 8

    Row {
        width: parent.width
        spacing: 18

        Text {
            width: parent.width - headers.width - 18
            text: root.title
            textFormat: Text.PlainText
            color: MTokens.textPrimary
            font: MText.adjust(MText.body, 13.5, 600)
        }

        Row {
            id: headers

            spacing: 18

            Repeater {
                model: root.columns

                Text {
                    required property string modelData

                    text: modelData
                    textFormat: Text.PlainText
                    color: MTokens.textTertiary
                    font: MText.adjust(MText.caption, 12, 400)
                }
            }
        }
    }

    ListView {
        width: parent.width
        height: Math.min(root.maxHeight, contentHeight)
        clip: true
        interactive: contentHeight > height
        boundsBehavior: Flickable.StopAtBounds
        model: root.rows
        spacing: 6

        delegate: PressScale {
            id: row

            required property var modelData
            required property int index

            width: ListView.view.width
            height: line.implicitHeight + (failure.visible ? failure.implicitHeight : 0)
            interactive: row.modelData.failed
            opacity: row.modelData.saving ? 0.6 : 1
            Accessible.name: row.modelData.when + " " + row.modelData.main
            onTapped: root.retry(row.index)

            Row {
                id: line

                width: parent.width
                spacing: 12

                Text {
                    width: parent.width - main.width - end.width - 24
                    text: row.modelData.when
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    color: MTokens.textPrimary
                    font: MText.adjust(MText.body, 14, 400)
                }

                Text {
                    id: main

                    text: row.modelData.main
                    textFormat: Text.PlainText
                    color: MTokens.textPrimary
                    font: MText.adjust(MText.body, 14, 600)
                }

                Text {
                    id: end

                    objectName: "toolRowEnd"
                    // Long pauses between contractions read "1440:00".
                    width: Math.max(48, implicitWidth)
                    horizontalAlignment: Text.AlignRight
                    text: row.modelData.end
                    textFormat: Text.PlainText
                    color: MTokens.textSecondary
                    font: MText.adjust(MText.body, 14, 400)
                }
            }

            Text {
                id: failure

                anchors.top: line.bottom
                visible: row.modelData.failed
                text: L10n.t.msNuSAPututSalva
                textFormat: Text.PlainText
                color: KitPalette.dangerStrong
                font: MText.adjust(MText.caption, 12, 600)
            }
        }
    }
}
