pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import Zivazivu.Features.Conditions
import Zivazivu.Features.Family
import Zivazivu.Mobile
import Zivazivu.Pages
import Zivazivu.State
import Zivazivu.Widgets

// The route "/home": the server's layout and the person's data, loaded
// when the page is made, laid out in one or two columns by the width.
Item {
    id: root

    // The shell disables a kept page while another is shown: back on the
    // home, what was added there (a symptom just saved) shows.
    onEnabledChanged: {
        if (root.enabled)
            home.refresh();
    }

    function navigate(route: string): void {
        root.DesktopNavigation.navigateToRoute(route);
    }

    // A loaded condition opens in place, an ongoing pregnancy in the
    // pregnancy companion; any other id opens the list.
    function openCondition(conditionId: real): void {
        const entry = home.condition(conditionId);
        if (entry === undefined) {
            root.navigate("/conditions");
            return;
        }
        if (home.opensPregnancy(conditionId)) {
            PregnancyRequests.openPregnancy(entry);
            return;
        }
        (detail.made() as ConditionDetailDialog).openFor(entry);
    }

    function addCondition(): void {
        (conditionForm.made() as ConditionFormSheet).openFor(undefined);
    }

    function pushHosted(page: string, title: string): void {
        PageStack.pushHosted(root, title, page === "allergies" ? hostedPages.allergies : hostedPages.immunizations, true);
    }

    readonly property real sideWidth: home.serverDriven ? 380 : 340
    // Set once the page's first frame, its outline, is on screen.
    property bool cardsMade: false

    HomeContentPageState {
        id: home

        width: root.width
    }

    HomeHostedPages {
        id: hostedPages
    }

    OnDemandPopup {
        id: detail

        parentItem: root
        popup: ConditionDetailDialog {
            onChanged: home.loadConditions()
        }
    }

    // A new condition shows in the layout's chips, and opens from there.
    OnDemandPopup {
        id: conditionForm

        parentItem: root
        popup: ConditionFormSheet {
            onSaved: {
                home.reload();
                home.loadConditions();
            }
        }
    }

    Connections {
        target: PregnancyRequests

        function onPregnancyChanged(): void {
            home.loadConditions();
        }
    }

    // Once per newly shared person, over the page the person's day starts on.
    SharedPersonNotice {
        anchors.fill: parent
    }

    // The hero's drifting fill, beneath the cards: the only part of the
    // page that moves while it stands.
    Item {
        id: heroFill

        width: root.width
        height: root.height
        clip: true
    }

    // The cards are made once the outline is on screen: making them takes
    // longer than a frame, and the page shows as soon as it is opened.
    // They are kept as one picture, drawn again only when one of them
    // changes or the page scrolls: under software rendering every frame
    // fills the whole window, and each step of the hero's drift drew every
    // card anew.
    Repeater {
        model: root.cardsMade ? 1 : 0

        ScrollView {
            id: scroller

            width: root.width
            height: root.height
            contentWidth: availableWidth
            layer.enabled: true

            Row {
                x: 20
                y: 20
                width: scroller.availableWidth - 40
                spacing: 16
                bottomPadding: 40

                HomeSlotColumn {
                    width: home.twoColumns ? parent.width - 16 - side.width : parent.width
                    items: home.mainSlots
                    page: home
                    heroBackdrop: heroFill
                    onNavigate: route => root.navigate(route)
                    onOpenCondition: conditionId => root.openCondition(conditionId)
                    onAddCondition: root.addCondition()
                    onHosted: (page, title) => root.pushHosted(page, title)
                }

                HomeSlotColumn {
                    id: side

                    visible: home.twoColumns
                    width: root.sideWidth
                    items: home.sideSlots
                    page: home
                    heroBackdrop: heroFill
                    onNavigate: route => root.navigate(route)
                    onOpenCondition: conditionId => root.openCondition(conditionId)
                    onAddCondition: root.addCondition()
                    onHosted: (page, title) => root.pushHosted(page, title)
                }
            }
        }
    }

    Repeater {
        model: root.cardsMade ? 0 : 1

        HomePageOutline {
            width: root.width
            height: root.height
            twoColumns: home.twoColumns
            sideWidth: root.sideWidth
        }
    }

    Connections {
        target: root.Window.window
        enabled: !root.cardsMade

        function onFrameSwapped(): void {
            root.cardsMade = true;
        }
    }
}
