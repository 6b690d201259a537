pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Zivazivu.Theme
import Zivazivu.Widgets

// The five layers the level is built from, each with its ring, title,
// verdict and count; a row opens the layer's panel.
MCard {
    id: root

    required property var layers

    signal openLayer(int index)

    padding: 8

    Column {
        width: parent.width

        Repeater {
            model: root.layers

            PressScale {
                id: row

                required property var modelData
                required property int index
                readonly property color tone: row.modelData.noData ? MTokens.textTertiary : row.modelData.color

                objectName: "layerRow:" + row.modelData.index
                width: parent.width
                height: 62
                focusRadius: 14
                Accessible.role: Accessible.Button
                Accessible.name: row.modelData.title
                onTapped: root.openLayer(row.modelData.index)

                ImGrow {
                    id: grow

                    delay: 120 * row.index
                }

                RowLayout {
                    anchors.fill: parent
                    anchors.leftMargin: 8
                    anchors.rightMargin: 8
                    spacing: 12

                    Item {
                        implicitWidth: 44
                        implicitHeight: 44

                        MiniArc {
                            anchors.fill: parent
                            fraction: row.modelData.fraction * grow.value
                            color: row.modelData.color
                        }

                        Text {
                            anchors.centerIn: parent
                            text: row.modelData.icon
                            textFormat: Text.PlainText
                            color: row.modelData.color
                            font.family: Glyphs.family
                            font.pixelSize: 19
                        }
                    }

                    Column {
                        Layout.fillWidth: true
                        spacing: 2

                        Text {
                            width: parent.width
                            text: row.modelData.title
                            textFormat: Text.PlainText
                            elide: Text.ElideRight
                            color: MTokens.textPrimary
                            font.pixelSize: 15
                            font.weight: Font.Medium
                        }

                        Text {
                            width: parent.width
                            text: row.modelData.verdict
                            textFormat: Text.PlainText
                            wrapMode: Text.WordWrap
                            maximumLineCount: 2
                            elide: Text.ElideRight
                            color: row.tone
                            font: MText.small
                        }
                    }

                    Text {
                        text: row.modelData.of > 0 ? Math.round(row.modelData.part * grow.value) + "/" + row.modelData.of : "\u2014"
                        textFormat: Text.PlainText
                        color: row.tone
                        font.pixelSize: 14
                        font.weight: Font.Medium
                    }

                    Text {
                        text: Glyphs.chevronRight
                        textFormat: Text.PlainText
                        color: MTokens.textTertiary
                        font.family: Glyphs.family
                        font.pixelSize: 16
                    }
                }
            }
        }
    }
}
