import QtQuick
import Zivazivu.Features.MedicalHistory
import Zivazivu.Theme

// A visit's day of the month over its short month.
Rectangle {
    id: root

    property date when
    property bool past: false

    implicitWidth: 44
    implicitHeight: column.implicitHeight + 10
    radius: 8
    color: "transparent"
    border.width: 0.7
    border.color: MTokens.hairline

    Column {
        id: column

        y: 5
        width: parent.width

        RecordText {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            role: RecordText.Numeral
            numeralSize: 17
            text: String(root.when.getDate())
            color: root.past ? MTokens.textSecondary : MTokens.textPrimary
        }

        Text {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: ClinicalFormat.fmtMonth(root.when).replace(/\./g, "")
            textFormat: Text.PlainText
            font.family: "Inter"
            font.pixelSize: Math.round(10.5)
            font.weight: Font.Medium
            color: MTokens.textTertiary
        }
    }
}
