import QtQuick
import Zivazivu.L10n
import Zivazivu.Theme
import Zivazivu.Widgets

// The QR code of `text` on a white square with a one-module quiet zone.
// The drawing always uses white and square corners, whatever is passed.
Item {
    id: root

    property string text: ""
    property real size: 196
    property color color: MTokens.textPrimary
    property color backgroundColor: KitPalette.panel
    property real borderRadius: 0

    implicitWidth: root.size
    implicitHeight: root.size
    Accessible.role: Accessible.Graphic
    Accessible.name: L10n.t.qvCodQr

    QrModules {
        anchors.fill: parent
        text: root.text
        color: root.color
    }
}
