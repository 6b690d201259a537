import QtQuick
import Zivazivu.L10n

// A popup made the first time it is asked for, then kept: a page's sheets
// and questions cost nothing until they are opened.
QtObject {
    id: root

    property Component popup: null
    property Item parentItem: null
    // Untyped: a style's Dialog does not derive from that style's Popup.
    property var item: null

    // The language its texts were laid out in.
    property string madeIn: ""

    // The popup, made now if it was not yet. Texts laid out in one language
    // draw a script loaded since (Arabic after Romanian) as unreadable marks
    // when shown again: after a change of language, it is made anew.
    function made(): var {
        if (root.item && root.madeIn !== L10n.localeTag && !root.item.visible) {
            root.item.destroy();
            root.item = null;
        }
        if (!root.item) {
            root.item = root.popup.createObject(root.parentItem);
            root.madeIn = L10n.localeTag;
        }
        return root.item;
    }

    // Opens the popup with these properties set first.
    function open(properties: var): void {
        const shown = root.made();
        for (const name in properties)
            shown[name] = properties[name];
        shown.open();
    }
}
