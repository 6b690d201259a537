import QtQuick
import QtQuick.Controls
import Zivazivu.Theme
import Zivazivu.Widgets

// A round icon button of one Lucide glyph, its tooltip also its spoken name.
ToolButton {
    id: root

    property string glyph: ""
    property color color: MTokens.textPrimary
    property string tip: ""
    property real glyphSize: 20

    implicitWidth: 40
    implicitHeight: 40
    Accessible.name: root.tip
    Keys.onEnterPressed: root.clicked()
    Keys.onReturnPressed: root.clicked()

    contentItem: Text {
        text: root.glyph
        textFormat: Text.PlainText
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        color: root.color
        font.family: Glyphs.family
        font.pixelSize: root.glyphSize
    }

    background: Rectangle {
        radius: width / 2
        color: root.down || root.hovered ? MTokens.at(root.color, 0.14) : "transparent"
    }

    AppToolTip {
        visible: (root.hovered || root.visualFocus) && root.tip !== ""
        text: root.tip
    }

    FocusRing {
        control: root
        controlRadius: root.width / 2
    }
}
