import QtQuick
import Zivazivu.Features.Profile
import Zivazivu.L10n
import Zivazivu.Pages
import Zivazivu.Theme
import Zivazivu.Widgets

// The gender, chosen among the three stored values.
MCard {
    id: root

    required property PersonalInfoPageState page

    objectName: "anchor-gender"
    implicitHeight: column.implicitHeight + 2 * root.padding

    Column {
        id: column

        width: parent.width
        spacing: 10

        Text {
            text: L10n.t.rsGen
            textFormat: Text.PlainText
            font.pixelSize: 15
            font.weight: Font.DemiBold
            color: MTokens.textPrimary
        }

        GenderChips {
            width: parent.width
            value: root.page.gender
            interactive: !root.page.saving
            labels: [L10n.t.obSexFemale, L10n.t.obSexMale, L10n.t.obSexUnspecified]
            onChosen: value => root.page.chooseGender(value)
        }
    }
}
