import QtQuick
import QtQuick.Controls
import Zivazivu.L10n
import Zivazivu.Theme
import Zivazivu.Widgets

// The inline "+ add" that opens the manual entry sheet.
AbstractButton {
    id: root

    implicitWidth: implicitContentWidth + 8
    implicitHeight: implicitContentHeight + 6
    text: L10n.t.vsAdauga
    Accessible.name: root.text
    Keys.onEnterPressed: root.clicked()
    Keys.onReturnPressed: root.clicked()

    contentItem: Text {
        text: root.text
        textFormat: Text.PlainText
        color: MTokens.accent
        font: MText.adjust(MText.small, 12, 600)
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }

    FocusRing {
        control: root
    }
}
