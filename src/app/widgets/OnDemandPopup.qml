import QtQuick

// A popup made the first time it is asked for, then kept: a page's sheets
// and questions cost nothing until they are opened.
QtObject {
    id: root

    property Component popup: null
    property Item parentItem: null
    // Untyped: a style's Dialog does not derive from that style's Popup.
    property var item: null

    // The popup, made now if it was not yet.
    function made(): var {
        if (!root.item)
            root.item = root.popup.createObject(root.parentItem);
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
