import QtQuick
import Zivazivu.Theme

// The icon of a lab group (LabGroup order: blood, biochemistry, heart,
// inflammation, coagulation, hormones, other).
Text {
    id: root

    property int group: 0
    readonly property var glyphs: [Glyphs.droplet, Glyphs.flask, Glyphs.heart, Glyphs.flame, Glyphs.bandage, Glyphs.sparkles, Glyphs.ellipsisVertical]

    text: root.glyphs[Math.max(0, Math.min(root.group, root.glyphs.length - 1))]
    textFormat: Text.PlainText
    font.family: Glyphs.family
    font.pixelSize: 16
}
