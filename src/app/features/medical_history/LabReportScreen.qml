pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import Zivazivu.L10n
import Zivazivu.Theme
import Zivazivu.Widgets

// A lab report's values, one row each, those out of range marked; the
// caller's actions (`actions`) come last.
Popup {
    id: root

    property string title: ""
    property string subtitle: ""
    // {marker, value, range, outside}
    property var values: []
    default property alias actions: actionsHolder.data

    parent: Overlay.overlay
    x: parent ? (parent.width - width) / 2 : 0
    y: parent ? (parent.height - height) / 2 : 0
    width: Math.min(560, parent ? parent.width - 48 : 560)
    height: Math.min(content.implicitHeight + 48, parent ? parent.height - 48 : 760)
    modal: true
    focus: true
    padding: 24
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside

    background: Rectangle {
        radius: 24
        color: MTokens.surface
        border.width: 0.5
        border.color: MTokens.hairline
    }

    ScrollView {
        anchors.fill: parent
        contentWidth: availableWidth

        Column {
            id: content

            width: parent.width
            spacing: 12

            Text {
                width: parent.width
                text: root.title
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font: MText.adjust(MText.body, 19, 600)
                color: MTokens.textPrimary
            }

            Text {
                width: parent.width
                visible: root.subtitle !== ""
                text: root.subtitle
                textFormat: Text.PlainText
                font: MText.small
                color: MTokens.textSecondary
            }

            Repeater {
                model: root.values

                Rectangle {
                    id: row

                    required property var modelData

                    width: content.width
                    height: 52
                    radius: 14
                    color: MTokens.surfaceMuted

                    Column {
                        anchors.left: parent.left
                        anchors.leftMargin: 14
                        anchors.verticalCenter: parent.verticalCenter

                        Text {
                            text: row.modelData.marker
                            textFormat: Text.PlainText
                            font: MText.adjust(MText.body, 14, 600)
                            color: MTokens.textPrimary
                        }

                        Text {
                            visible: row.modelData.range !== ""
                            text: row.modelData.range
                            textFormat: Text.PlainText
                            font: MText.adjust(MText.small, 12, 400)
                            color: MTokens.textSecondary
                        }
                    }

                    Text {
                        anchors.right: parent.right
                        anchors.rightMargin: 14
                        anchors.verticalCenter: parent.verticalCenter
                        text: row.modelData.value
                        textFormat: Text.PlainText
                        font: MText.adjust(MText.body, 15, 700)
                        color: row.modelData.outside ? KitPalette.danger : MTokens.textPrimary
                    }
                }
            }

            Item {
                id: actionsHolder

                width: parent.width
                height: childrenRect.height
            }
        }
    }
}
