import QtQuick
import Zivazivu.Theme

// A record section: its upper-case title, an optional count, an optional
// action at the end, and its content 10 px below.
Column {
    id: root

    property string title: ""
    // Absent (undefined) shows no number.
    property var count: undefined
    property string actionLabel: ""
    // The action shows only when it is offered and labelled.
    property bool actionable: false
    default property alias content: body.data

    signal action

    spacing: 10

    Item {
        width: root.width
        height: Math.max(heading.implicitHeight, link.visible ? link.implicitHeight : 0)

        Row {
            id: heading

            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
            spacing: 8

            RecordText {
                role: RecordText.SectionLabel
                text: root.title
                font.capitalization: Font.AllUppercase
            }

            RecordText {
                visible: root.count !== undefined && root.count !== null
                role: RecordText.Faint
                text: visible ? String(root.count) : ""
            }
        }

        RecordAction {
            id: link

            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            visible: root.actionable && root.actionLabel.length > 0
            label: root.actionLabel
            chevron: true
            onTapped: root.action()
        }
    }

    Item {
        id: body

        width: root.width
        height: childrenRect.height
    }
}
