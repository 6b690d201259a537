import QtQuick
import Zivazivu.Features.Pregnancy
import Zivazivu.State

// Opens the pregnancy companion when a condition view asks for it; the
// companion is made on the first request only.
Item {
    id: root

    Loader {
        id: screen

        active: false

        sourceComponent: PregnancyScreen {}
    }

    Connections {
        target: PregnancyRequests

        function onOpenRequested(entry: var): void {
            screen.active = true;
            (screen.item as PregnancyScreen).openFor(entry);
        }
    }
}
