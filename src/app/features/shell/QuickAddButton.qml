import QtQuick
import Zivazivu.Widgets
import Zivazivu.L10n
import Zivazivu.Features.Shell

// The plus of the home page's top bar: opens the quick-add popover under
// itself.
PressScale {
    id: root

    // What the popover blurs behind itself.
    property Item backdrop: null

    signal navigate(string route)

    objectName: "quickAddButton"
    implicitWidth: 34
    implicitHeight: 34
    onTapped: {
        if (root.width <= 0 || root.height <= 0)
            return;
        const corner = root.mapToItem(null, 0, 0);
        popover.anchorRect = Qt.rect(corner.x, corner.y, root.width, root.height);
        popover.open();
    }

    HoverHandler {
        id: hover

        cursorShape: Qt.PointingHandCursor
    }

    PlusCircle {
        hovered: hover.hovered
    }

    AppToolTip {
        visible: hover.hovered && !popover.visible
        text: L10n.t.qabNoteazaCeva
        delay: 500
    }

    QuickAddPopover {
        id: popover

        backdrop: root.backdrop
        onRouteChosen: route => root.navigate(route)
    }
}
