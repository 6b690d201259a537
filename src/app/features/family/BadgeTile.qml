import QtQuick
import Zivazivu.Features.Family
import Zivazivu.Theme

// One tile of a member card: an icon in a rounded square over its label.
Column {
    id: root

    property real cardWidth: 240
    property bool dark: false
    property string icon: ""
    required property color tint
    required property color light
    property string label: ""
    readonly property real side: 0.15 * root.cardWidth

    width: 0.3 * root.cardWidth
    spacing: 0.03 * root.cardWidth

    Rectangle {
        anchors.horizontalCenter: parent.horizontalCenter
        width: root.side
        height: root.side
        radius: 0.32 * root.side
        color: root.dark ? Qt.alpha(root.tint, 0.18) : root.light

        Text {
            anchors.centerIn: parent
            text: root.icon
            textFormat: Text.PlainText
            color: root.tint
            font.family: Glyphs.family
            font.pixelSize: 0.55 * root.side
        }
    }

    // The tiles stand on the card's bottom edge: a taller label would push
    // them up into the tagline.
    Text {
        width: parent.width
        height: BadgeMetrics.lineHeight(font.pixelSize)
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        text: root.label
        textFormat: Text.PlainText
        elide: Text.ElideRight
        color: MTokens.badgeMuted
        font.pixelSize: 0.04 * root.cardWidth
        font.weight: Font.Medium
    }
}
