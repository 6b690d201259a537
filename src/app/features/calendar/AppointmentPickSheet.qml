pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import Zivazivu.Features.Calendar
import Zivazivu.L10n
import Zivazivu.Theme

// The person's other documents, to link one to the appointment; a pick
// closes the sheet.
Popup {
    id: root

    required property AppointmentDocumentsState docs

    parent: Overlay.overlay
    width: Math.min(520, parent ? parent.width : 520)
    height: Math.min(column.implicitHeight + 48, parent ? parent.height * 0.75 : 600)
    x: parent ? (parent.width - width) / 2 : 0
    y: parent ? parent.height - height : 0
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

    Flickable {
        anchors.fill: parent
        contentHeight: column.implicitHeight
        clip: true
        ScrollBar.vertical: ScrollBar {}

        Column {
            id: column

            width: parent.width
            spacing: 4

            Text {
                text: L10n.t.apdFromExisting
                textFormat: Text.PlainText
                font: MText.adjust(MText.body, 17, 600)
                color: MTokens.textPrimary
                bottomPadding: 8
            }

            Text {
                visible: root.docs.offered.length === 0
                width: parent.width
                text: L10n.t.apdNoOtherDocs
                textFormat: Text.PlainText
                wrapMode: Text.WordWrap
                font: MText.body
                color: MTokens.textSecondary
            }

            Repeater {
                model: root.docs.offered

                delegate: AppointmentDocRow {
                    required property var modelData

                    width: column.width
                    row: modelData
                    onTapped: {
                        root.close();
                        root.docs.link(modelData.id);
                    }
                }
            }
        }
    }
}
