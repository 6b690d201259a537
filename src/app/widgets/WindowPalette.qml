import QtQuick
import Zivazivu.Theme

// Placed once in a window: the toolkit's own controls there (menus, dialogs
// and their buttons) take the dark token set while it is in use, so that no
// white menu or light grey dialog carries the dark set's texts. The light
// set keeps the style's own colours.
Item {
    id: root

    readonly property QtObject shown: root.Window.window
    readonly property bool dark: MTokens.dark

    function apply(): void {
        if (!root.shown)
            return;
        const roles = MTokens.toolkitRoles;
        for (const role in roles)
            root.shown.palette[role] = root.dark ? roles[role] : undefined;
    }

    onShownChanged: root.apply()
    onDarkChanged: root.apply()
}
