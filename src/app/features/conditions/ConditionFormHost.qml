import QtQuick
import Zivazivu.Features.Conditions
import Zivazivu.State

// Opens the condition form when a place that cannot show it asks (the
// shell's quick add); the form is made on the first request only.
Item {
    id: root

    Loader {
        id: form

        active: false

        sourceComponent: ConditionFormSheet {}
    }

    Connections {
        target: ConditionFormRequests

        function onNewRequested(): void {
            form.active = true;
            (form.item as ConditionFormSheet).openFor(undefined);
        }
    }
}
