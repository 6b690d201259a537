pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import Zivazivu.L10n
import Zivazivu.Theme
import Zivazivu.Widgets

// The theme chooser: light and dark, the current one checked; a choice
// closes it with its code, cancel with nothing.
AppDialog {
    id: root

    property string current: "light"

    signal chosen(string mode)

    parent: Overlay.overlay
    anchors.centerIn: parent
    modal: true
    title: L10n.t.spSelecteazaTema

    Column {
        id: options

        width: 300

        Repeater {
            model: [
                {
                    "mode": "light",
                    "icon": Glyphs.sun,
                    "label": L10n.t.spDeschisa
                },
                {
                    "mode": "dark",
                    "icon": Glyphs.moon,
                    "label": L10n.t.spIntunecata
                }
            ]

            SettingsRow {
                id: option

                required property var modelData
                readonly property bool selected: option.modelData.mode === root.current

                width: options.width
                icon: option.selected ? Glyphs.circleCheck : option.modelData.icon
                label: option.modelData.label
                chevron: false
                Accessible.checked: option.selected
                onActivated: {
                    root.chosen(option.modelData.mode);
                    root.close();
                }
            }
        }
    }

    footer: DialogButtonBox {
        AppButton {
            text: L10n.t.cancel
            onClicked: root.reject()
        }
    }
}
