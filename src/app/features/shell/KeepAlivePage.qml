import QtQuick
import Zivazivu.Mobile
import Zivazivu.Features.Shell
import Zivazivu.State

// One kept-alive page: off stage while not shown (kept with its state),
// deaf to input and focus while inactive, fading in and out over 260 ms.
// A page built in the background is not drawn until it is first shown.
PageSlot {
    id: root

    property string routeName: ""
    // On stage from the moment the page becomes active until its fade-out
    // has ended.
    property bool onStage: root.active
    // Set once the page's first frame is on screen, so that it fades in.
    property bool shown: false
    readonly property Flickable scroller: page.item as Flickable
    // The card the page shows in, whose rounded bands the page draws its
    // own parts of (`PageCard.bands`), and the page's place among the
    // card's pages, bottom first.
    required property PageCard card
    property int stackOrder: 0

    visible: root.onStage
    enabled: root.active
    focus: root.active
    opacity: root.active && root.shown ? 1 : 0
    onActiveChanged: {
        if (root.active)
            root.onStage = true;
    }
    onVisibleChanged: {
        if (root.visible)
            root.markShownLater();
    }

    Behavior on opacity {
        NumberAnimation {
            id: fade

            duration: 260
            easing.type: Easing.BezierSpline
            easing.bezierCurve: [0.3, 0.7, 0.4, 1.0, 1, 1]
            onRunningChanged: {
                if (!fade.running && !root.active)
                    root.onStage = false;
            }
        }
    }

    Loader {
        id: page

        anchors.fill: parent
        onStatusChanged: {
            if (page.status === Loader.Error)
                AppNotice.partFailed(root.routeName);
        }
    }

    PageBand {
        card: root.card
        slot: root
        slotContent: page
        z: root.stackOrder
    }

    PageBand {
        card: root.card
        slot: root
        slotContent: page
        atTop: true
        z: root.stackOrder
    }

    // A page whose root scrolls tells the shell how far, for the top bar.
    Connections {
        target: root.active ? root.scroller : null

        function onContentYChanged(): void {
            root.DesktopNavigation.reportScroll(root.scroller.contentY);
        }
    }

    // About a frame after the page first comes on stage, so that it fades in.
    function markShownLater(): void {
        shownTimer.restart();
    }

    Timer {
        id: shownTimer

        interval: 16
        onTriggered: root.shown = root.visible
    }

    Component.onCompleted: {
        const url = ShellPages.urlOf(root.routeName);
        if (url.toString() === "")
            page.setSource(ShellPages.placeholderUrl, {
                "route": root.routeName
            });
        else
            page.setSource(url);
        if (root.visible)
            root.markShownLater();
    }
}
