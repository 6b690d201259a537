import QtQuick
import Zivazivu.Features.MedicalHistory
import Zivazivu.L10n
import Zivazivu.Theme

// Names the lists of the record that failed to load, with a way to retry.
RecordCard {
    id: root

    property string text: ""

    signal retry

    objectName: "recordFailedNotice"
    horizontalPadding: 16
    verticalPadding: 14
    implicitHeight: Math.max(label.implicitHeight, action.implicitHeight) + 2 * root.verticalPadding

    Item {
        width: parent.width
        height: Math.max(label.implicitHeight, action.implicitHeight)

        // Anchored, so that right to left mirrors it as it mirrors the
        // label and the action beside it.
        Text {
            id: icon

            objectName: "failedNoticeIcon"
            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
            text: Glyphs.circleAlert
            textFormat: Text.PlainText
            font.family: Glyphs.family
            font.pixelSize: 17
            color: MTokens.textSecondary
        }

        RecordText {
            id: label

            anchors.left: icon.right
            anchors.leftMargin: 10
            anchors.right: action.left
            anchors.rightMargin: 10
            anchors.verticalCenter: parent.verticalCenter
            role: RecordText.Secondary
            text: root.text
            wrapMode: Text.Wrap
        }

        RecordAction {
            id: action

            objectName: "failedNoticeAction"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            label: L10n.t.retry
            onTapped: root.retry()
        }
    }
}
