import QtQuick

// Placeholder cards with a slow bob while the people load.
Row {
    id: root

    property int count: 1
    property real bob

    spacing: 28

    SequentialAnimation on bob {
        loops: Animation.Infinite
        running: root.visible
        NumberAnimation { from: 0; to: 1; duration: 3600 }
    }

    ProfileBadge {
        person: null
        cardWidth: 236
        cardHeight: 297.36
        transform: Translate {
            y: Math.sin(2 * Math.PI * root.bob) * 6
        }
    }

    ProfileBadge {
        visible: root.count > 1
        person: null
        cardWidth: 236
        cardHeight: 297.36
        transform: Translate {
            y: Math.sin(2 * Math.PI * root.bob) * 6
        }
    }
}
