import QtQuick
import Zivazivu.Features.Medications
import Zivazivu.Theme

// What a medication is for, on a pill in its palette's tint.
Rectangle {
    id: root

    property string label: ""
    // {tint, ink}
    property var pillPalette: MedColors.examplePalette

    implicitWidth: tag.implicitWidth + 20
    implicitHeight: tag.implicitHeight + 8
    radius: height / 2
    color: root.pillPalette.tint

    Text {
        id: tag

        anchors.centerIn: parent
        width: Math.min(implicitWidth, root.width - 20)
        text: root.label
        textFormat: Text.PlainText
        color: root.pillPalette.ink
        font: MText.adjust(MText.small, 12.5, 600)
        maximumLineCount: 1
        elide: Text.ElideRight
    }
}
