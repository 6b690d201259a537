import QtQuick
import QtQuick.Controls
import Zivazivu.Features.Medications
import Zivazivu.Theme
import Zivazivu.Widgets

// The review's round tick: whether a product or a lab report is kept.
CheckBox {
    id: root

    padding: 0
    implicitWidth: 26
    implicitHeight: 26
    contentItem: Item {}

    indicator: Rectangle {
        width: 26
        height: 26
        radius: 13
        color: root.checked ? MTokens.accent : MTokens.surface
        border.width: root.checked ? 0 : 1.5
        border.color: MTokens.textTertiary

        Text {
            anchors.centerIn: parent
            visible: root.checked
            text: Glyphs.check
            textFormat: Text.PlainText
            font.family: Glyphs.family
            font.pixelSize: 15
            color: MedColors.onScan
        }
    }

    FocusRing {
        control: root
        controlRadius: 13
    }
}
