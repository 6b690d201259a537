import QtQuick
import Zivazivu.L10n
import Zivazivu.Pages
import Zivazivu.Theme

// The blood type; a tap opens the blood type chooser.
InfoCard {
    id: root

    required property PersonalInfoPageState page

    signal activated

    objectName: "bt-profile-card"
    interactive: !root.page.saving
    mark: Glyphs.droplet
    markFaded: root.page.bloodType === ""
    label: L10n.t.hdBloodType
    value: root.page.bloodType !== "" ? root.page.bloodTypeText : L10n.t.imAdd
    valueMuted: root.page.bloodType === ""
    valueBold: root.page.bloodType !== ""
    onTapped: root.activated()
}
