import QtQuick
import Zivazivu.Theme

// One row of a record card: optional leading and trailing items around a
// one-line title and subtitle; a hairline divider below all but the last.
Column {
    id: root

    property string title: ""
    property string subtitle: ""
    property Component leading: null
    property Component trailing: null
    // Items the caller made itself, shown where leading and trailing go: a
    // bound file's components cannot be loaded here.
    property Item leadingItem: null
    property Item trailingItem: null

    function place(): void {
        if (root.leadingItem)
            root.leadingItem.parent = leadingSlot;
        if (root.trailingItem)
            root.trailingItem.parent = trailingSlot;
    }

    onLeadingItemChanged: root.place()
    onTrailingItemChanged: root.place()
    Component.onCompleted: root.place()
    property bool last: false
    property bool muted: false

    Item {
        width: root.width
        height: Math.max(texts.implicitHeight, leadingSlot.height, trailingSlot.height) + 22

        Loader {
            id: leadingSlot

            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
            sourceComponent: root.leading
            width: root.leadingItem ? root.leadingItem.implicitWidth : implicitWidth
            height: root.leadingItem ? root.leadingItem.implicitHeight : implicitHeight
        }

        Column {
            id: texts

            anchors.left: leadingSlot.right
            anchors.leftMargin: root.leading || root.leadingItem ? 12 : 0
            anchors.right: trailingSlot.left
            anchors.rightMargin: root.trailing || root.trailingItem ? 12 : 0
            anchors.verticalCenter: parent.verticalCenter
            spacing: 2

            RecordText {
                width: parent.width
                role: RecordText.Title
                text: root.title
                elide: Text.ElideRight
                maximumLineCount: 1
                color: root.muted ? MTokens.textSecondary : MTokens.textPrimary
            }

            RecordText {
                width: parent.width
                visible: root.subtitle.length > 0
                role: RecordText.Secondary
                text: root.subtitle
                elide: Text.ElideRight
                maximumLineCount: 1
            }
        }

        Loader {
            id: trailingSlot

            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            sourceComponent: root.trailing
            width: root.trailingItem ? root.trailingItem.implicitWidth : implicitWidth
            height: root.trailingItem ? root.trailingItem.implicitHeight : implicitHeight
        }
    }

    Rectangle {
        visible: !root.last
        width: root.width
        height: 0.5
        color: MTokens.hairline
    }
}
