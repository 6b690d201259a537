import QtQuick
import QtQuick.Controls

// A menu as wide as its widest entry, within its parent: the style's menu
// keeps a fixed width and cuts a longer entry ("Încă îl am — redeschid…")
// short.
Menu {
    id: root

    width: {
        let widest = root.implicitWidth - root.leftPadding - root.rightPadding;
        for (let index = 0; index < root.count; ++index) {
            const entry = root.itemAt(index);
            if (entry)
                widest = Math.max(widest, entry.implicitWidth);
        }
        const room = root.parent ? root.parent.width - 24 : widest;
        return Math.min(widest, room) + root.leftPadding + root.rightPadding;
    }
}
