pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import Zivazivu.L10n
import Zivazivu.Theme
import Zivazivu.Widgets

// The blood type chooser: a group and an Rh sign, saved together, or
// cleared where allowed. `saved` carries the code ("AB-"), an empty text
// when cleared; a dialog closed otherwise reports nothing.
Dialog {
    id: root

    // The stored code, or empty.
    property string initial: ""
    property bool allowClear: false
    property string group: ""
    property string sign: ""

    signal saved(string code)

    function openWith(code: string, clearable: bool): void {
        root.initial = code;
        root.allowClear = clearable;
        const text = code.trim().toUpperCase().replace(/O/g, "0").replace(/\u2212/g, "-");
        const last = text.slice(-1);
        const first = text.slice(0, -1);
        const known = ["A", "B", "AB", "0"].includes(first) && (last === "+" || last === "-");
        root.group = known ? first : "";
        root.sign = known ? last : "";
        root.open();
    }

    parent: Overlay.overlay
    anchors.centerIn: parent
    modal: true
    title: L10n.t.btTitleSelf

    Column {
        spacing: 14
        width: Math.min(420, (root.parent ? root.parent.width : 460) - 80)

        Label {
            width: parent.width
            text: L10n.t.btPickHint
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
            color: MTokens.textSecondary
        }

        Row {
            spacing: 8

            Repeater {
                model: ["A", "B", "AB", "0"]

                KitPill {
                    id: groupPill

                    required property string modelData

                    label: groupPill.modelData === "0" ? L10n.t.btGroupZero : groupPill.modelData
                    pillState: root.group === groupPill.modelData ? KitPillState.Selected : KitPillState.Normal
                    onClicked: root.group = groupPill.modelData
                }
            }
        }

        Row {
            spacing: 8

            KitPill {
                label: L10n.t.btRhPositive
                pillState: root.sign === "+" ? KitPillState.Selected : KitPillState.Normal
                onClicked: root.sign = "+"
            }

            KitPill {
                label: L10n.t.btRhNegative
                pillState: root.sign === "-" ? KitPillState.Selected : KitPillState.Normal
                onClicked: root.sign = "-"
            }
        }
    }

    footer: DialogButtonBox {
        AppButton {
            text: L10n.t.cancel
            onClicked: root.reject()
        }

        AppButton {
            visible: root.allowClear && root.initial !== ""
            text: L10n.t.btClear
            onClicked: {
                root.saved("");
                root.accept();
            }
        }

        AppButton {
            enabled: root.group !== "" && root.sign !== ""
            text: L10n.t.commonSave
            onClicked: {
                root.saved(root.group + root.sign);
                root.accept();
            }
        }
    }
}
