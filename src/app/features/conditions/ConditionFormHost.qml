import QtQuick
import Zivazivu.Features.Conditions
import Zivazivu.State

// Opens the condition form when a place that cannot show it asks (the
// shell's quick add), then the condition it saved; each is made on its
// first use only.
Item {
    id: root

    function openSaved(entry: var): void {
        if (ConditionFormRequests.opensPregnancy(entry)) {
            PregnancyRequests.openPregnancy(entry);
            return;
        }
        detail.active = true;
        (detail.item as ConditionDetailDialog).openFor(entry);
    }

    Loader {
        id: form

        active: false

        sourceComponent: ConditionFormSheet {
            onSaved: entry => {
                ConditionFormRequests.reportSaved(entry);
                root.openSaved(entry);
            }
            onClosed: ConditionFormRequests.reportClosed()
        }
    }

    Loader {
        id: detail

        active: false

        sourceComponent: ConditionDetailDialog {}
    }

    Connections {
        target: ConditionFormRequests

        function onNewRequested(): void {
            form.active = true;
            (form.item as ConditionFormSheet).openFor(undefined);
        }
    }
}
