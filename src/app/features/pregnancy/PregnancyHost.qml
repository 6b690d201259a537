import QtQuick
import Zivazivu.Features.Pregnancy
import Zivazivu.L10n
import Zivazivu.State
import Zivazivu.Widgets

// Opens the pregnancy companion when a condition view asks for it: as a
// dialog card, made on the first request only, or as a page pushed on the
// page stack above the host.
Item {
    id: root

    Loader {
        id: card

        active: false

        sourceComponent: PregnancyScreen {}
    }

    Component {
        id: page

        PregnancyPage {}
    }

    Connections {
        target: PregnancyRequests

        function onOpenRequested(entry: var, asCard: bool): void {
            if (asCard) {
                card.active = true;
                (card.item as PregnancyScreen).openFor(entry);
                return;
            }
            const hosted = PageStack.pushHosted(root, L10n.t.pgTitle, page, true) as HostedPage;
            const companion = hosted ? hosted.pageItem as PregnancyPage : null;
            if (companion)
                companion.openFor(entry);
        }
    }
}
