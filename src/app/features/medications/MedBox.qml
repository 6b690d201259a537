import QtQuick
import Zivazivu.Features.Medications
import Zivazivu.L10n

// A medicine box in its palette with its name, strength and footnote on the
// front face; nothing is clipped at the box's edge.
Item {
    id: root

    property string name: ""
    property string strength: ""
    property string footnote: ""
    // {primary, secondary, ink}
    property var boxPalette: MedColors.examplePalette
    property real size: 110

    readonly property real boxHeight: 0.78 * root.size
    readonly property real frontWidth: 0.82 * root.size
    readonly property real pad: 0.07 * root.frontWidth

    implicitWidth: root.size
    implicitHeight: root.boxHeight
    Accessible.role: Accessible.Graphic
    Accessible.name: L10n.t.mbCutieNume(root.strength.trim() !== "" ? root.name + " " + root.strength : root.name)

    MedBoxPainter {
        id: painter

        x: -painter.bleed * root.size
        y: -painter.bleed * root.size
        width: (1 + 2 * painter.bleed) * root.size
        height: root.boxHeight + 2 * painter.bleed * root.size
        primary: root.boxPalette.primary
        secondary: root.boxPalette.secondary
    }

    Column {
        x: 0.02 * root.size + root.pad
        y: 0.11 * root.boxHeight + 1.15 * root.pad
        width: 0.86 * root.frontWidth - 1.15 * root.pad

        Text {
            width: parent.width
            text: root.name
            textFormat: Text.PlainText
            color: MedColors.boxInk
            font.family: "Inter"
            font.pixelSize: Math.max(1, 0.094 * root.size)
            font.weight: 700
            font.letterSpacing: -0.2
            lineHeight: 1.08
            maximumLineCount: 2
            wrapMode: Text.Wrap
            elide: Text.ElideRight
        }

        Text {
            width: parent.width
            visible: root.strength.trim() !== ""
            text: root.strength
            textFormat: Text.PlainText
            color: root.boxPalette.ink
            font.family: "Inter"
            font.pixelSize: Math.max(1, 0.085 * root.size)
            font.weight: 600
            lineHeight: 1.1
            maximumLineCount: 1
            elide: Text.ElideRight
        }

        Item {
            width: 1
            height: 0.03 * root.size
            visible: root.footnote.trim() !== ""
        }

        Text {
            width: parent.width
            visible: root.footnote.trim() !== ""
            text: root.footnote
            textFormat: Text.PlainText
            color: MedColors.boxFootnote
            font.family: "Inter"
            font.pixelSize: Math.max(1, 0.058 * root.size)
            font.weight: 500
            maximumLineCount: 1
            elide: Text.ElideRight
        }
    }
}
