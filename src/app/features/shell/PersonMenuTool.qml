import QtQuick
import Zivazivu.Theme
import Zivazivu.Widgets

// A person's own action in the person menu: a glyph with its name as
// tooltip, a button of its own so that its press never reaches the row's
// switch below it.
TapButton {
    id: root

    required property string glyph
    required property string label

    implicitWidth: 26
    implicitHeight: 26
    Accessible.name: root.label

    contentItem: Text {
        text: root.glyph
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        textFormat: Text.PlainText
        color: KitPalette.selection
        font.family: Glyphs.family
        font.pixelSize: 18
    }

    AppToolTip {
        visible: root.hovered
        text: root.label
    }

    FocusRing {
        control: root
        controlRadius: 4
    }
}
