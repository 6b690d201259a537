import QtQuick
import Zivazivu.Features.Medications
import Zivazivu.L10n
import Zivazivu.Widgets

// Today's intakes could not be read: the doses wait until they are read again.
KitButton {
    id: root

    required property MedicationsScreenState screen

    visible: root.screen.intakesFailed
    variant: KitButtonVariant.Text
    label: L10n.t.retry
    onClicked: root.screen.load()
}
