import QtQuick
import QtQuick.Controls
import Zivazivu.Theme
import Zivazivu.Widgets

// A dense filled text field of the record editors: the hint in the tertiary
// colour, rounded 12, no visible border line; as long a line as is kept.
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
    maximumLength: TextLimits.line
    background: Rectangle {
        radius: 12
        color: MTokens.surfaceMuted
        border.width: root.activeFocus ? 1.5 : 0
        border.color: MTokens.accent
    }

    LengthLimitTip {}
}
