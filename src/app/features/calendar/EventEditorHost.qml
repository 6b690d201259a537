import QtQuick
import Zivazivu.Features.Calendar
import Zivazivu.State

// Opens the event editor when a place that cannot show it asks (the shell's
// quick add, the home page) and reports what it saved; the editor is made
// on the first request only.
Item {
    id: root

    Loader {
        id: editor

        active: false

        sourceComponent: AddEventModal {
            onSaved: event => EventEditorRequests.reportSaved(event)
            onClosed: EventEditorRequests.reportClosed()
        }
    }

    Connections {
        target: EventEditorRequests

        function onNewRequested(conditionIds: var): void {
            editor.active = true;
            (editor.item as AddEventModal).openNewLinked(conditionIds);
        }
    }
}
