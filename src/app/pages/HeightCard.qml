import QtQuick
import Zivazivu.Features.WeighIn
import Zivazivu.L10n
import Zivazivu.Pages
import Zivazivu.Theme
import Zivazivu.Widgets

// The height, dragged on the ruler; kept in the user settings.
MCard {
    id: root

    required property PersonalInfoPageState page

    objectName: "anchor-height"
    implicitHeight: column.implicitHeight + 2 * root.padding

    Column {
        id: column

        width: parent.width
        spacing: 8

        Row {
            width: parent.width

            Column {
                width: parent.width - value.width

                // As wide as its column, so that right to left sets it at
                // the column's right, clear of the figure beside it.
                Text {
                    objectName: "heightLabel"
                    width: parent.width
                    horizontalAlignment: Text.AlignLeft
                    text: L10n.t.height
                    textFormat: Text.PlainText
                    font.pixelSize: 15
                    font.weight: Font.DemiBold
                    color: MTokens.textPrimary
                }

                Text {
                    width: parent.width
                    text: root.page.hasHeight ? L10n.t.pipFolositaLaIndiceleDeMasa : L10n.t.pipTrageRiglaPanaLaInaltimea
                    textFormat: Text.PlainText
                    wrapMode: Text.WordWrap
                    font.pixelSize: 12
                    color: MTokens.textTertiary
                }
            }

            Text {
                id: value

                objectName: "heightFigure"
                text: root.page.heightText
                textFormat: Text.PlainText
                font.pixelSize: 28
                font.bold: true
                color: MTokens.textPrimary
            }
        }

        WeightRuler {
            width: parent.width
            from: 100
            to: 230
            stepSize: 1
            value: root.page.rulerValue
            color: MTokens.accent
            enabled: !root.page.saving
            Accessible.name: L10n.t.height
            onValueMoved: moved => root.page.setHeight(moved)
        }
    }
}
