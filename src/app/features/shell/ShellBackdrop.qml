pragma ComponentBehavior: Bound

import QtQuick
import Zivazivu.Theme

// The tint over the translucent window behind the sidebar and the card,
// drawn around `covered`, the part of the window that the opaque card hides:
// under software OpenGL a translucent rectangle costs a blended pass over
// each of its pixels on every frame, also where nothing of it shows.
Item {
    id: root

    property rect covered: Qt.rect(0, 0, 0, 0)
    readonly property var bands: {
        const c = root.covered;
        if (c.width <= 0 || c.height <= 0)
            return [Qt.rect(0, 0, root.width, root.height)];
        const below = c.y + c.height;
        const after = c.x + c.width;
        return [Qt.rect(0, 0, root.width, c.y), Qt.rect(0, below, root.width, root.height - below), Qt.rect(0, c.y, c.x, c.height), Qt.rect(after, c.y, root.width - after, c.height)];
    }

    Repeater {
        model: root.bands

        delegate: Rectangle {
            required property rect modelData

            x: modelData.x
            y: modelData.y
            width: modelData.width
            height: modelData.height
            color: MTokens.backdropTint
        }
    }
}
