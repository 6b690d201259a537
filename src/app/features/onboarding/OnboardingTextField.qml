import QtQuick
import Zivazivu.Features.Onboarding
import QtQuick.Controls
import Zivazivu.Theme
import Zivazivu.Widgets

// A text field of the onboarding steps: filled, no line when idle, an accent
// outline with focus and a red one with an error, the error below.
Column {
    id: root

    property string hint: ""
    property string error: ""
    property alias text: field.text
    property alias field: field

    signal submitted

    spacing: 6

    TextField {
        id: field

        width: root.width
        height: 56
        leftPadding: 16
        rightPadding: 16
        placeholderText: root.hint
        placeholderTextColor: MTokens.textTertiary
        color: MTokens.textPrimary
        font.pixelSize: 17
        font.weight: Font.Medium
        maximumLength: TextLimits.line
        onAccepted: root.submitted()

        background: Rectangle {
            radius: 16
            color: MTokens.surfaceMuted
            border.width: root.error !== "" ? (field.activeFocus ? 1.6 : 1.2) : (field.activeFocus ? 1.6 : 0)
            border.color: root.error !== "" ? KitPalette.danger : (field.activeFocus ? MTokens.accent : "transparent")
        }

        LengthLimitTip {}
    }

    Text {
        visible: root.error !== ""
        width: root.width
        text: root.error
        textFormat: Text.PlainText
        wrapMode: Text.WordWrap
        color: KitPalette.danger
        font.pixelSize: 13
        lineHeight: 1.3
    }
}
