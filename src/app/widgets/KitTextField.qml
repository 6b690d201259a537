import QtQuick
import QtQuick.Controls
import Zivazivu.Theme
import Zivazivu.Widgets

// The kit's text field: a muted rounded fill with room around the text, the
// accent ring while it holds the focus, the hint in the tertiary text colour.
// It takes a line as long as the servers keep, and says so once full.
TextField {
    id: root

    color: MTokens.textPrimary
    placeholderTextColor: MTokens.textTertiary
    Accessible.name: root.placeholderText
    leftPadding: 14
    rightPadding: 14
    topPadding: 10
    bottomPadding: 10
    maximumLength: TextLimits.line

    background: Rectangle {
        radius: 12
        color: MTokens.surfaceMuted
        border.width: root.activeFocus ? 2 : 0
        border.color: MTokens.accent
    }

    LengthLimitTip {}
}
