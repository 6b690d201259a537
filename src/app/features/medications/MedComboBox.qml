import QtQuick
import QtQuick.Controls
import Zivazivu.Theme

// The schedule editor's choice, in the look of the sheets' text fields.
ComboBox {
    id: root

    implicitHeight: 40

    background: Rectangle {
        radius: 12
        color: MTokens.surfaceMuted
        border.width: root.visualFocus ? 2 : 0
        border.color: MTokens.accent
    }
}
