import QtQuick
import QtQuick.Controls
import Zivazivu.Theme

// A dense filled text field of the record editors: the hint in the tertiary
// colour, rounded 12, no visible border line.
TextField {
    id: root

    property string hint: ""

    placeholderText: root.hint
    placeholderTextColor: MTokens.textTertiary
    color: MTokens.textPrimary
    font.pixelSize: 14
    leftPadding: 12
    rightPadding: 12
    topPadding: 10
    bottomPadding: 10
    background: Rectangle {
        radius: 12
        color: MTokens.surfaceMuted
        border.width: root.activeFocus ? 1.5 : 0
        border.color: MTokens.accent
    }
}
