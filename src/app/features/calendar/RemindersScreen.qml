import QtQuick
import Zivazivu.L10n
import Zivazivu.Widgets

// The route "/reminders": the reminders are set up in the phone app.
Item {
    id: root

    HealthScreenScaffold {
        anchors.fill: parent
        title: L10n.t.rmTitle

        PhoneHintCard {
            width: parent ? parent.width : 0
            text: L10n.t.rmWebHint
        }
    }
}
