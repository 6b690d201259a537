import QtQuick
import QtQuick.Controls
import Zivazivu.L10n
import Zivazivu.Widgets

// Declared in a multi-line field, which has no limit of its own: what is
// typed or pasted past the most the servers keep of a note is cut where it
// came in, and the tip says that the note is full.
LengthLimitTip {
    id: root

    readonly property TextArea area: root.field as TextArea

    length: root.area ? root.area.length : 0
    limit: TextLimits.note
    text: L10n.t.seNoteFull

    Connections {
        target: root.area

        // Only what the person adds: a note that came longer stays whole.
        function onTextChanged(): void {
            const area = root.area;
            const excess = area.length - root.limit;
            if (excess <= 0 || !area.activeFocus)
                return;
            const end = area.cursorPosition >= excess ? area.cursorPosition : area.length;
            area.remove(end - excess, end);
        }
    }
}
