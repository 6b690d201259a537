import QtQuick
import QtQuick.Controls

// The application's one tooltip. Its text can carry a name another account
// chose, so it is never read as markup. Its words are laid out anew at each
// showing: a text laid out before the language changed keeps the fonts of
// the old script, and draws the new one's letters as stray marks.
ToolTip {
    id: root

    contentItem: Loader {
        active: root.visible
        sourceComponent: Text {
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
        }
        onLoaded: {
            const shown = item as Text;
            shown.text = Qt.binding(() => root.text);
            shown.font = Qt.binding(() => root.font);
            shown.color = Qt.binding(() => root.palette.toolTipText);
        }
    }
}
