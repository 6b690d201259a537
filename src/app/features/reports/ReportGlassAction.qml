import QtQuick
import QtQuick.Controls
import Zivazivu.Features.Reports
import Zivazivu.Theme

// An action of the report menu: a rounded pill with an icon and a label;
// the primary one is filled, the destructive one red.
AbstractButton {
    id: root

    property string label: ""
    property string glyph: ""
    property bool primary: false
    property bool destructive: false
    readonly property color ink: root.destructive ? ReportPalette.destructive : root.primary ? KitPalette.onBrand : ReportPalette.glassInk

    leftPadding: 14
    rightPadding: 14
    topPadding: 11
    bottomPadding: 11
    focusPolicy: Qt.StrongFocus
    Accessible.name: root.label

    background: Rectangle {
        radius: 14
        color: root.primary ? ReportPalette.primary : Qt.alpha(KitPalette.onBrand, root.destructive ? 0.55 : 0.8)
        border.width: root.visualFocus ? 2 : 0.8
        border.color: root.visualFocus ? ReportPalette.accent : root.primary ? "transparent" : Qt.alpha(KitPalette.shadowInk, 0.06)
        opacity: root.pressed ? 0.8 : 1
    }

    contentItem: Row {
        spacing: 7

        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: root.glyph
            textFormat: Text.PlainText
            color: root.ink
            font.family: Glyphs.family
            font.pixelSize: 17
        }

        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: root.label
            textFormat: Text.PlainText
            color: root.ink
            font: MText.adjust(MText.body, 14, 600)
        }
    }
}
