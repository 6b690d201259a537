import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zivazivu.Theme
import Zivazivu.Widgets

// The frame of a health screen: the section banner of `kind` (none below
// 0), then the items fading in one after the other, in one centred list at
// most 1,180 px wide. With `refreshable` a pull at the top asks for a
// refresh and shows a spinner while `refreshing`. A `floatingButton` is
// centred at the bottom; otherwise `addable` shows the add button.
Item {
    id: root

    property string title: ""
    default property list<Item> items
    property int kind: -1
    property bool addable: false
    property string addLabel: ""
    property bool refreshable: false
    property bool refreshing: false
    property Item floatingButton: null

    signal add
    signal refresh

    implicitWidth: 800
    implicitHeight: 600

    Flickable {
        id: list

        anchors.fill: parent
        // Room below the last item for the floating button, so that it
        // covers none of it.
        contentHeight: column.implicitHeight + 26 + Math.max(60, (fab.visible ? fab.height : floatingHolder.height) + 32)
        clip: true
        boundsBehavior: root.refreshable ? Flickable.DragAndOvershootBounds : Flickable.StopAtBounds
        onDragEnded: {
            if (root.refreshable && !root.refreshing && list.contentY < -72)
                root.refresh();
        }

        ColumnLayout {
            id: column

            // The add button floats at the bottom of the trailing edge, so
            // the list keeps clear of that edge's strip: no row passes under
            // the button wherever it is scrolled. Centred where the window
            // leaves room for both.
            readonly property real trailingRoom: fab.visible ? fab.width + 2 * fab.anchors.margins : 34

            y: 26
            x: root.LayoutMirroring.enabled ? Math.max((list.width - column.width) / 2, column.trailingRoom) : Math.min((list.width - column.width) / 2, list.width - column.trailingRoom - column.width)
            width: Math.min(list.width - 34 - column.trailingRoom, 1180)
            spacing: 0

            SectionBanner {
                Layout.fillWidth: true
                visible: root.kind >= 0
                kind: Math.max(root.kind, 0)
            }

            Repeater {
                model: root.items

                delegate: EntranceFade {
                    id: fade

                    required property int index
                    required property Item modelData
                    readonly property Item item: fade.modelData

                    // The list's width whatever the item's own: an item sized
                    // by its parent (width: parent.width all through) has no
                    // width of its own, and the layout would leave it out.
                    Layout.fillWidth: true
                    implicitWidth: fade.parent ? fade.parent.width : 0
                    implicitHeight: fade.item ? fade.item.implicitHeight : 0
                    delay: Motion.staggerFor(Math.min(fade.index, 8))
                    Component.onCompleted: {
                        fade.item.parent = fade.contentHolder;
                        fade.item.width = Qt.binding(() => fade.width);
                    }
                }
            }
        }
    }

    KitBusyIndicator {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 8
        visible: root.refreshing
        running: root.refreshing
    }

    Item {
        id: floatingHolder

        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 16
        implicitWidth: root.floatingButton ? root.floatingButton.implicitWidth : 0
        implicitHeight: root.floatingButton ? root.floatingButton.implicitHeight : 0
        data: root.floatingButton ? [root.floatingButton] : []
    }

    AddFab {
        id: fab

        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 16
        visible: !root.floatingButton && root.addable
        label: root.addLabel
        onTapped: root.add()
    }
}
