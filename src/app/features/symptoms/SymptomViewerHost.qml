pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import Zivazivu.Features.Symptoms

// The symptom viewer over the whole window, made when first shown. It
// reports `changed` when the note was deleted or its reading corrected.
Popup {
    id: root

    property var note: undefined
    property var notes: []

    signal changed

    function show(note: var, notes: var): void {
        root.note = note;
        root.notes = notes;
        root.open();
    }

    parent: Overlay.overlay
    x: 0
    y: 0
    width: parent ? parent.width : 0
    height: parent ? parent.height : 0
    modal: true
    focus: true
    padding: 0
    closePolicy: Popup.NoAutoClose
    background: null

    Loader {
        anchors.fill: parent
        active: root.opened
        focus: true
        sourceComponent: SymptomViewer {
            entry: root.note
            notes: root.notes
            onClosed: changed => {
                root.close();
                if (changed)
                    root.changed();
            }
        }
    }
}
