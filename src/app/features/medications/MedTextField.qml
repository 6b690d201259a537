import QtQuick
import QtQuick.Controls
import Zivazivu.Features.Medications
import Zivazivu.Theme

// The sheets' text field: a muted fill without a border line, the hint in
// the tertiary text colour.
TextField {
    id: root

    color: MTokens.textPrimary
    placeholderTextColor: MTokens.textTertiary
    Accessible.name: root.placeholderText
    topPadding: 10
    bottomPadding: 10

    background: Rectangle {
        radius: 12
        color: MTokens.surfaceMuted
        border.width: root.activeFocus ? 2 : 0
        border.color: MTokens.accent
    }
}
