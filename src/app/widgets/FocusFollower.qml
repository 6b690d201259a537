import QtQuick

// Keeps the item that holds the keyboard's focus in view inside a Flickable,
// so that Tab never moves the focus out of sight on a form taller than its
// window.
Item {
    id: root

    required property Flickable flickable
    property real margin: 16

    readonly property Item focused: root.Window.activeFocusItem

    function holds(item: Item): bool {
        for (let at = item; at; at = at.parent) {
            if (at === root.flickable.contentItem)
                return true;
        }
        return false;
    }

    onFocusedChanged: {
        const item = root.focused;
        if (!item || !root.holds(item))
            return;
        const box = item.mapToItem(root.flickable.contentItem, 0, 0, item.width, item.height);
        const view = root.flickable;
        const last = Math.max(0, view.contentHeight - view.height);
        if (box.y - root.margin < view.contentY)
            view.contentY = Math.max(0, box.y - root.margin);
        else if (box.y + box.height + root.margin > view.contentY + view.height)
            view.contentY = Math.min(last, box.y + box.height + root.margin - view.height);
    }
}
