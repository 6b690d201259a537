import QtQuick
import Zivazivu.L10n
import Zivazivu.Theme

// The label above a group of form fields, upper-cased.
Item {
    id: root

    property string text: ""

    implicitWidth: label.implicitWidth + 2
    implicitHeight: label.implicitHeight + 8

    Text {
        id: label

        x: 2
        text: L10n.format.upperCased(root.text)
        textFormat: Text.PlainText
        font.family: "Inter"
        font.pixelSize: 11
        font.weight: Font.DemiBold
        font.letterSpacing: 0.6
        color: MTokens.textTertiary
    }
}
