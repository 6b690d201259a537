import QtQuick
import Zivazivu.Features.Wellbeing
import Zivazivu.State

// Above the shell: the wellbeing overlay when asked for, and the streak's
// corner card while the corner holds one. Neither is made before it is
// first needed.
Item {
    id: root

    // What the overlay blurs behind it.
    property Item backdrop: null
    property rect pendingOrigin: Qt.rect(0, 0, 0, 0)

    Component.onCompleted: StreakCorner.attachHost()
    Component.onDestruction: StreakCorner.detachHost()

    Connections {
        target: WellbeingRequests

        function onOpenRequested(origin: rect): void {
            root.pendingOrigin = origin;
            if (overlayLoader.item)
                overlayLoader.openOverlay();
            else
                overlayLoader.active = true;
        }
    }

    Loader {
        id: overlayLoader

        function openOverlay(): void {
            const overlay = overlayLoader.item as WellbeingOverlay;
            overlay.backdrop = root.backdrop;
            overlay.openFrom(root.pendingOrigin);
        }

        active: false
        sourceComponent: WellbeingOverlay {}
        onLoaded: overlayLoader.openOverlay()
    }

    // A new card replaces the older at once: each id is its own delegate.
    Repeater {
        model: StreakCorner.cardId !== 0 ? [StreakCorner.cardId] : []

        StreakCornerCard {
            objectName: "streakCornerCard"
            anchors.right: parent.right
            anchors.rightMargin: 20
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 20
        }
    }
}
