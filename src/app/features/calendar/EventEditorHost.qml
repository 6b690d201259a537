import QtQuick
import Zivazivu.Features.Calendar
import Zivazivu.State

// Opens the event editor when a place that cannot show it asks (the shell's
// quick add); the editor is made on the first request only.
Item {
    id: root

    Loader {
        id: editor

        active: false

        sourceComponent: AddEventModal {}
    }

    Connections {
        target: EventEditorRequests

        function onNewRequested(): void {
            editor.active = true;
            (editor.item as AddEventModal).openNew(undefined);
        }
    }
}
