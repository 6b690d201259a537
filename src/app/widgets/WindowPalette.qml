import QtQuick
import Zivazivu.Theme

// Placed once in a window: the toolkit's own controls there (menus, dialogs
// and their buttons) take the dark token set while it is in use, so that no
// white menu or light grey dialog carries the dark set's texts. The light
// set keeps the style's own colours.
Item {
    id: root

    readonly property QtObject shown: root.Window.window
    readonly property var roles: ({
            "window": MTokens.popover,
            "windowText": MTokens.textPrimary,
            "base": MTokens.surfaceMuted,
            "text": MTokens.textPrimary,
            "button": MTokens.raised,
            "buttonText": MTokens.textPrimary,
            "midlight": MTokens.raised,
            "dark": MTokens.hairline
        })

    function apply(): void {
        if (!root.shown)
            return;
        for (const role in root.roles)
            root.shown.palette[role] = MTokens.dark ? root.roles[role] : undefined;
    }

    onShownChanged: root.apply()
    onRolesChanged: root.apply()
}
