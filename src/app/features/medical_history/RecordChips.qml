import QtQuick

// A horizontally scrolling row of chips, one per label; `selectedIndex` is
// -1 when none is chosen. Every change of the choice, a tap's too, is
// reported by `chosen`.
ListView {
    id: root

    property list<string> labels
    property alias selectedIndex: root.currentIndex

    signal chosen(int index)

    implicitHeight: 32
    orientation: ListView.Horizontal
    spacing: 6
    clip: true
    boundsBehavior: Flickable.StopAtBounds
    highlightFollowsCurrentItem: false
    keyNavigationEnabled: false
    currentIndex: -1
    model: root.labels
    onCurrentIndexChanged: root.chosen(root.currentIndex)

    delegate: RecordChip {
        id: chip

        required property string modelData
        required property int index

        label: chip.modelData
        selected: chip.ListView.isCurrentItem
        onTapped: chip.ListView.view.currentIndex = chip.index
    }
}
