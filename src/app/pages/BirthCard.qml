import QtQuick
import Zivazivu.L10n
import Zivazivu.Pages
import Zivazivu.Theme

// The birth date with the age beside it; a tap opens the date picker.
InfoCard {
    id: root

    required property PersonalInfoPageState page

    signal activated

    objectName: "anchor-birth"
    interactive: !root.page.saving
    mark: Glyphs.cake
    label: L10n.t.rsDataNasterii
    value: root.page.birthIso !== "" ? root.page.birthText : L10n.t.obBirthDatePick
    valueMuted: root.page.birthIso === ""
    pill: root.page.ageText
    onTapped: root.activated()
}
