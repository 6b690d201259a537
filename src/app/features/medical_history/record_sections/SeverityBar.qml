import QtQuick
import Zivazivu.Features.MedicalHistory
import Zivazivu.Theme

// A symptom's average intensity out of 10, as a number and a short bar.
Row {
    id: root

    property real value: 0

    spacing: 8

    RecordText {
        anchors.verticalCenter: parent.verticalCenter
        role: RecordText.Secondary
        text: ClinicalFormat.fmtNum(root.value, 1)
        color: MTokens.textPrimary
        font.weight: Font.DemiBold
    }

    Rectangle {
        anchors.verticalCenter: parent.verticalCenter
        width: 48
        height: 4
        radius: 2
        color: MTokens.hairline

        Rectangle {
            width: parent.width * Math.max(0, Math.min(1, root.value / 10))
            height: parent.height
            radius: 2
            color: MTokens.textPrimary
        }
    }
}
