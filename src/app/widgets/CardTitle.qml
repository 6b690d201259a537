import QtQuick
import QtQuick.Layouts
import Zivazivu.Theme

// A card's title with an optional small trailing text on its baseline.
RowLayout {
    id: root

    property string title: ""
    property string trailing: ""
    property bool darkSurface: false

    spacing: 8

    Text {
        id: titleText

        Layout.fillWidth: true

        horizontalAlignment: Text.AlignLeft
        Layout.alignment: Qt.AlignBaseline
        text: root.title
        textFormat: Text.PlainText
        color: root.darkSurface ? MTokens.onInverse : MTokens.textPrimary
        font: MText.adjust(MText.headline, 15, 0)
        elide: Text.ElideRight
    }

    Text {
        Layout.alignment: Qt.AlignBaseline
        visible: root.trailing !== ""
        text: root.trailing
        textFormat: Text.PlainText
        color: root.darkSurface ? MTokens.textFaint : MTokens.textTertiary
        font: MText.adjust(MText.caption, 11, 0)
    }
}
