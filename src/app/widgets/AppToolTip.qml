import QtQuick
import QtQuick.Controls
import Zivazivu.Theme

// The application's one tooltip. Its text can carry a name another account
// chose, so it is never read as markup. Its words are laid out anew at each
// showing: a text laid out before the language changed keeps the fonts of
// the old script, and draws the new one's letters as stray marks.
ToolTip {
    id: root

    // The style gives tooltips colours of their own, over the window's: in
    // the dark set they take its menus' ground and ink, in the light set
    // they keep the style's.
    palette.toolTipBase: MTokens.dark ? MTokens.popover : undefined
    palette.toolTipText: MTokens.dark ? MTokens.textPrimary : undefined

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
