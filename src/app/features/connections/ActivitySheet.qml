pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zivazivu.Features.Connections
import Zivazivu.L10n
import Zivazivu.Theme
import Zivazivu.Widgets

// The access log of one grant: a centred dialog on a wide window, a bottom
// sheet of 70% of the height on a narrow one. Made when opened and
// destroyed when closed, so that reopening asks the server again.
Popup {
    id: root

    required property string title
    required property string patientId
    required property string grantId
    readonly property bool wide: root.parent ? root.parent.width >= 700 : true
    readonly property bool failed: log.status === "failed"

    objectName: "cx-activity-sheet"
    parent: Overlay.overlay
    modal: true
    focus: true
    width: root.wide ? 520 : (root.parent ? root.parent.width : 520)
    height: root.wide ? 560 : (root.parent ? root.parent.height * 0.7 : 560)
    x: root.parent ? (root.parent.width - root.width) / 2 : 0
    y: root.parent ? (root.wide ? (root.parent.height - root.height) / 2 : root.parent.height - root.height) : 0
    margins: 0
    padding: 20
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    onClosed: root.destroy()
    Component.onCompleted: log.start(root.patientId, root.grantId)

    background: Rectangle {
        color: MTokens.surface
        radius: 20
    }

    ActivityLogState {
        id: log
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 12

        Rectangle {
            Layout.alignment: Qt.AlignHCenter
            visible: !root.wide
            width: 40
            height: 4
            radius: 2
            color: MTokens.hairline
        }

        Text {
            Layout.fillWidth: true
            text: root.title
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
            color: MTokens.textPrimary
            font: MText.adjust(MText.body, 18, 700)
        }

        KitBusyIndicator {
            Layout.alignment: Qt.AlignHCenter
            visible: log.status === "pending"
            running: visible
        }

        Text {
            Layout.fillWidth: true
            visible: log.status === "failed" || log.status === "empty"
            text: root.failed ? L10n.t.cxError : L10n.t.cxLogEmpty
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
            color: root.failed ? MTokens.textSecondary : MTokens.textPrimary
            font: MText.body
        }

        ListView {
            id: entries

            Layout.fillWidth: true
            Layout.fillHeight: true
            visible: log.status === "rows"
            clip: true
            model: log.rows
            activeFocusOnTab: true
            ScrollBar.vertical: ScrollBar {}

            delegate: Item {
                id: entry

                required property var modelData
                required property int index

                width: entries.width
                implicitHeight: line.implicitHeight + 16

                Rectangle {
                    visible: entry.index > 0
                    width: parent.width
                    height: 1
                    color: MTokens.at(MTokens.textSecondary, 0.15)
                }

                RowLayout {
                    id: line

                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width
                    spacing: 10

                    Text {
                        text: entry.modelData.read ? Glyphs.eye : Glyphs.pencil
                        textFormat: Text.PlainText
                        font.family: Glyphs.family
                        font.pixelSize: 18
                        color: MTokens.textSecondary
                    }

                    Text {
                        Layout.fillWidth: true
                        text: entry.modelData.text
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        color: MTokens.textPrimary
                        font: MText.body
                    }

                    Text {
                        text: entry.modelData.when
                        textFormat: Text.PlainText
                        color: MTokens.textSecondary
                        font: MText.small
                    }
                }
            }
        }
    }
}
