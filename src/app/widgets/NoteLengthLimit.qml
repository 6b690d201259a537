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

    // The most the note may hold while it is typed in: the limit, or the
    // length of a note that came longer, which typing may not pass.
    property int allowed: TextLimits.note

    length: root.area ? root.area.length : 0
    limit: TextLimits.note
    text: L10n.t.seNoteFull

    Connections {
        target: root.area

        function onActiveFocusChanged(): void {
            root.allowed = Math.max(root.limit, root.area.length);
        }

        // Only what the person adds is cut: a note that came longer stays
        // whole, also once typed in.
        function onTextChanged(): void {
            const area = root.area;
            const excess = area.length - root.allowed;
            if (!area.activeFocus) {
                root.allowed = Math.max(root.limit, area.length);
            } else if (excess > 0) {
                const end = area.cursorPosition >= excess ? area.cursorPosition : area.length;
                area.remove(end - excess, end);
            }
        }
    }
}
