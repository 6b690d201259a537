pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import Zivazivu.Theme
import Zivazivu.Widgets

// The sheet that picks one value of a filter: one row per option with its
// count, the current one marked; without options, the hint.
Popup {
    id: root

    property string title: ""
    property string hint: ""
    // Marks an option that has no colour of its own.
    property string glyph: ""
    property var options: []

    signal chosen(string value)

    parent: Overlay.overlay
    x: parent ? (parent.width - width) / 2 : 0
    y: parent ? parent.height - height - 10 : 0
    width: Math.min(520, parent ? parent.width - 20 : 520)
    height: Math.min(content.implicitHeight + 32, parent ? parent.height * 0.75 : 600)
    modal: true
    focus: true
    padding: 16
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    onOpened: list.forceActiveFocus()

    background: Rectangle {
        radius: 28
        color: MTokens.surface
        border.width: 0.5
        border.color: MTokens.hairline
    }

    Column {
        id: content

        width: parent.width
        spacing: 10

        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 36
            height: 4
            radius: 2
            color: MTokens.hairline
        }

        Text {
            text: root.title
            textFormat: Text.PlainText
            font: MText.adjust(MText.body, 16, 600)
            color: MTokens.textPrimary
        }

        Text {
            width: parent.width
            visible: root.options.length === 0
            text: root.hint
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font: MText.small
            color: MTokens.textSecondary
        }

        ListView {
            id: list

            width: parent.width
            height: Math.min(contentHeight, 420)
            clip: true
            model: root.options
            keyNavigationEnabled: true

            delegate: ItemDelegate {
                id: row

                required property var modelData
                required property int index

                width: ListView.view.width
                highlighted: modelData.selected || ListView.isCurrentItem && list.activeFocus
                focusPolicy: Qt.StrongFocus
                text: modelData.label
                Keys.onReturnPressed: row.clicked()
                Keys.onEnterPressed: row.clicked()
                background: RowHighlight {
                    control: row
                }
                onClicked: {
                    root.close();
                    root.chosen(String(modelData.value));
                }

                contentItem: Row {
                    spacing: 12

                    Item {
                        anchors.verticalCenter: parent.verticalCenter
                        width: 20
                        height: 20

                        Rectangle {
                            readonly property bool dot: row.modelData.color !== undefined

                            anchors.centerIn: parent
                            visible: dot || root.glyph === ""
                            width: 12
                            height: 12
                            radius: 6
                            color: dot ? row.modelData.color : "transparent"
                            border.width: dot ? 0 : 1
                            border.color: MTokens.textTertiary
                        }

                        Text {
                            anchors.centerIn: parent
                            visible: row.modelData.color === undefined && root.glyph !== ""
                            text: root.glyph
                            textFormat: Text.PlainText
                            font.family: Glyphs.family
                            font.pixelSize: 20
                            color: MTokens.textSecondary
                        }
                    }

                    Text {
                        width: row.width - 118
                        anchors.verticalCenter: parent.verticalCenter
                        text: row.modelData.label
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        font: MText.adjust(MText.body, 15, 500)
                        color: MTokens.textPrimary
                    }

                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        text: String(row.modelData.count)
                        textFormat: Text.PlainText
                        font: MText.adjust(MText.small, 13, 400)
                        color: MTokens.textSecondary
                    }

                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        visible: row.modelData.selected
                        text: Glyphs.check
                        textFormat: Text.PlainText
                        font.family: Glyphs.family
                        color: MTokens.accent
                    }
                }
            }
        }
    }
}
