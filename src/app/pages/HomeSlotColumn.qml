pragma ComponentBehavior: Bound

import QtQuick

// Slots one under the other, 16 points apart.
Column {
    id: root

    required property var slots
    required property HomeContentPageState page

    signal navigate(string route)
    signal openCondition(real conditionId)
    signal hosted(string page, string title)

    spacing: 16

    Repeater {
        model: root.slots

        HomeSlot {
            required property var modelData

            width: root.width
            slot: modelData
            page: root.page
            onNavigate: route => root.navigate(route)
            onOpenCondition: conditionId => root.openCondition(conditionId)
            onHosted: (page, title) => root.hosted(page, title)
        }
    }
}
