pragma ComponentBehavior: Bound

import QtQuick
import Zivazivu.Pages

// Slots one under the other, 16 points apart; a split slot stands as a
// row of its focus column (3 shares) and its side column (2 shares).
Column {
    id: root

    required property var items
    required property HomeContentPageState page
    // Where the hero draws its drifting fill, beneath the page's cards.
    property Item heroBackdrop: null

    signal navigate(string route)
    signal openCondition(real conditionId)
    signal addCondition
    signal hosted(string page, string title)

    component Slot: HomeSlot {
        page: root.page
        heroBackdrop: root.heroBackdrop
        onNavigate: route => root.navigate(route)
        onOpenCondition: conditionId => root.openCondition(conditionId)
        onAddCondition: root.addCondition()
        onHosted: (page, title) => root.hosted(page, title)
    }

    spacing: 16

    // By position, here and in a split slot's columns: a slot that keeps its
    // place keeps its card, and a new arrangement lets go only of the places
    // it no longer has.
    Repeater {
        model: root.items.length

        Item {
            id: entry

            required property int index
            readonly property var modelData: root.items[entry.index] ?? ({
                    view: {}
                })
            readonly property bool split: entry.modelData.kind === "split"

            width: root.width
            implicitHeight: entry.split ? row.implicitHeight : single.implicitHeight

            Slot {
                id: single

                width: parent.width
                visible: !entry.split
                slot: entry.modelData
            }

            Row {
                id: row

                visible: entry.split
                width: parent.width
                spacing: 24

                Column {
                    id: startColumn

                    width: (row.width - 24) * 3 / 5
                    spacing: 16

                    Repeater {
                        model: entry.split ? entry.modelData.start.length : 0

                        Slot {
                            required property int index

                            width: startColumn.width
                            slot: entry.modelData.start[index] ?? ({
                                    view: {}
                                })
                        }
                    }
                }

                Column {
                    id: endColumn

                    width: (row.width - 24) * 2 / 5
                    spacing: 16

                    Repeater {
                        model: entry.split ? entry.modelData.end.length : 0

                        Slot {
                            required property int index

                            width: endColumn.width
                            slot: entry.modelData.end[index] ?? ({
                                    view: {}
                                })
                        }
                    }
                }
            }
        }
    }
}
