import QtQuick
import QtQuick.Controls
import Zivazivu.Theme
import Zivazivu.Widgets

// The editors' note: two lines or more, filled like their other fields.
TextArea {
    id: root

    property string hint: ""

    height: Math.max(root.implicitHeight, 64)
    placeholderText: root.hint
    placeholderTextColor: MTokens.textTertiary
    wrapMode: TextEdit.Wrap
    color: MTokens.textPrimary
    font.pixelSize: 14
    background: Rectangle {
        radius: 12
        color: MTokens.surfaceMuted
        border.width: root.activeFocus ? 1.5 : 0
        border.color: MTokens.accent
    }

    NoteLengthLimit {}
}
