import QtQuick
import Zivazivu.L10n
import Zivazivu.Pages
import Zivazivu.Theme

// The nationality with its flag; a tap opens the country picker.
InfoCard {
    id: root

    required property PersonalInfoPageState page

    signal activated

    objectName: "anchor-nationality"
    interactive: !root.page.saving
    mark: root.page.nationalityFlag !== "" ? root.page.nationalityFlag : Glyphs.globe
    markIsGlyph: root.page.nationalityFlag === ""
    label: L10n.t.nsNationalitate
    value: root.page.nationality !== "" ? root.page.nationalityName : L10n.t.pipAlegeTara
    valueMuted: root.page.nationality === ""
    onTapped: root.activated()
}
