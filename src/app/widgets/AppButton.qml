import QtQuick
import QtQuick.Controls
import Zivazivu.Theme

// The application's text button, drawn with the theme's tokens in `tone`:
// filled when highlighted, a bare label when flat, outlined otherwise;
// `danger` turns a destructive action red. Qt's button takes Space; this one
// also takes Enter and Return, as every control of the application does.
// An icon may stand before the label.
Button {
    id: root

    property bool danger: false
    // An icon of the kit's font before the label, or none.
    property string glyph: ""
    property color tone: root.danger ? KitPalette.dangerStrong : MTokens.accent
    readonly property real cornerRadius: Math.min(14, root.height / 2)

    implicitHeight: Math.max(40, implicitContentHeight + topPadding + bottomPadding)
    leftPadding: root.flat ? 10 : 18
    rightPadding: root.flat ? 10 : 18
    font: MText.adjust(MText.body, 0, 600)
    opacity: root.enabled ? 1 : 0.5
    Keys.onEnterPressed: root.clicked()
    Keys.onReturnPressed: root.clicked()

    contentItem: ButtonFace {
        glyph: root.glyph
        text: root.text
        font: root.font
        color: {
            if (root.highlighted)
                return KitPalette.onBrand;
            if (root.flat || root.checked || root.danger)
                return root.tone;
            return MTokens.textPrimary;
        }
    }

    background: Rectangle {
        implicitWidth: 64
        radius: root.cornerRadius
        color: {
            if (root.highlighted)
                return root.down ? Qt.darker(root.tone, 1.15) : root.tone;
            if (root.checked)
                return MTokens.at(root.tone, 0.12);
            if (root.down || root.hovered)
                return MTokens.hoverTint;
            return root.flat ? "transparent" : MTokens.surface;
        }
        border.width: root.flat || root.highlighted ? 0 : 1
        border.color: root.checked || root.danger ? root.tone : MTokens.hairline
    }

    FocusRing {
        control: root
        controlRadius: root.cornerRadius
    }
}
