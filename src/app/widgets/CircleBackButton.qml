import QtQuick
import Zivazivu.Theme
import Zivazivu.L10n
import Zivazivu.Widgets
import Zivazivu.L10n

// The round gradient back button. Without a handler of `tapped` it pops
// the enclosing page stack when it can.
Item {
    id: root

    property list<color> colors: [KitPalette.brandCyan, KitPalette.brandBlue, KitPalette.brandViolet]
    property real size: 38
    property bool popsByDefault: true
    readonly property color middleColor: root.colors.length > 0 ? root.colors[Math.floor(root.colors.length / 2)] : "transparent"

    signal tapped

    implicitWidth: root.size
    implicitHeight: root.size
    Accessible.role: Accessible.Button
    Accessible.name: L10n.t.commonBack

    GradientFill {
        anchors.centerIn: parent
        width: root.size
        height: root.size
        radius: root.size / 2
        colors: root.colors.length === 1 ? [root.colors[0], root.colors[0]] : root.colors

        SoftShadow {
            radius: parent.radius
            blur: 10
            offsetY: 4
            color: MTokens.at(root.middleColor, 0.35)
        }
    }

    Text {
        anchors.centerIn: parent
        text: Glyphs.arrowLeft
        textFormat: Text.PlainText
        font.family: Glyphs.family
        font.pixelSize: 0.47 * root.size
        color: KitPalette.onBrand
        // Back points to the start edge.
        rotation: root.LayoutMirroring.enabled ? 180 : 0
    }

    TapButton {
        id: button

        anchors.fill: parent
        Accessible.name: L10n.t.commonBack
        onClicked: {
            root.tapped();
            if (root.popsByDefault)
                PageStack.maybePop(root);
        }
    }

    FocusRing {
        control: button
        controlRadius: root.size / 2
    }
}
