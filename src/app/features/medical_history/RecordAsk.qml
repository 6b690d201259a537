pragma ComponentBehavior: Bound

import QtQuick
import Zivazivu.L10n
import Zivazivu.Widgets

// The editors' question before a delete, made when first asked: `yes` runs
// only when the confirm button was pressed.
OnDemandPopup {
    id: root

    function ask(title: string, body: string, confirmLabel: string, yes: var): void {
        root.open({
            title: title,
            body: body,
            cancelLabel: L10n.t.cancel,
            confirmLabel: confirmLabel,
            whenYes: yes
        });
    }

    popup: KitConfirmDialog {
        id: dialog

        property var whenYes: null

        destructive: true
        onDecided: confirmed => {
            if (confirmed && dialog.whenYes)
                dialog.whenYes();
        }
    }
}
