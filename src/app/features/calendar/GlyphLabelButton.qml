import QtQuick
import Zivazivu.Theme
import Zivazivu.Widgets

// A flat button with an icon of the outline font beside its label; `trailing`
// puts the icon after the label.
AppButton {
    id: root

    property string glyph: ""
    property string label: ""
    property bool trailing: false
    property real labelSize: 13
    property int labelWeight: Font.Medium

    flat: true
    text: root.label
    Accessible.name: root.label

    contentItem: Row {
        spacing: 6
        layoutDirection: root.trailing ? Qt.RightToLeft : Qt.LeftToRight

        Text {
            anchors.verticalCenter: parent.verticalCenter
            textFormat: Text.PlainText
            text: root.glyph
            font.family: Glyphs.family
            font.pixelSize: root.labelSize + 2
            color: MTokens.textSecondary
        }

        Text {
            anchors.verticalCenter: parent.verticalCenter
            textFormat: Text.PlainText
            text: root.label
            color: MTokens.textPrimary
            font: MText.adjust(MText.body, root.labelSize, root.labelWeight)
        }
    }
}
