pragma ComponentBehavior: Bound

import QtQuick
import Zivazivu.Features.Wellbeing
import Zivazivu.L10n
import Zivazivu.Theme

// The picker's first line: the instruction, or the tokens of today's newest
// notes beside "Today: …".
Item {
    id: root

    required property TodayMoods today
    required property WbPalette wb

    implicitHeight: 26

    Text {
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width
        visible: root.today.count === 0
        text: L10n.t.wpAtingeOStareApoiRegleaza
        textFormat: Text.PlainText
        elide: Text.ElideRight
        color: root.wb.textMuted
        font.pixelSize: 13
    }

    Item {
        id: tokens

        anchors.left: parent.left
        visible: root.today.count > 0
        width: root.today.tokens.length > 0 ? 26 + 18 * (root.today.tokens.length - 1) : 0
        height: 26

        Repeater {
            model: root.today.tokens

            Rectangle {
                id: token

                required property var modelData
                required property int index
                readonly property color accent: token.modelData.dimension >= 0 ? root.wb.accent(token.modelData.dimension) : root.wb.textFaint

                x: root.LayoutMirroring.enabled ? tokens.width - 26 - 18 * token.index : 18 * token.index
                z: -token.index
                width: 26
                height: 26
                radius: 13
                color: Qt.tint(root.wb.surface, MTokens.at(token.accent, root.wb.dark ? 0.28 : 0.14))
                border.width: 1.5
                border.color: root.wb.surface

                Text {
                    anchors.centerIn: parent
                    text: token.modelData.glyph
                    textFormat: Text.PlainText
                    color: token.accent
                    font.family: "lucide"
                    font.pixelSize: 14
                }
            }
        }
    }

    Text {
        id: line

        anchors.left: tokens.right
        anchors.leftMargin: 10
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        visible: root.today.count > 0
        text: root.today.line
        textFormat: Text.PlainText
        elide: Text.ElideRight
        color: root.wb.textMuted
        font.pixelSize: 13

        // Cross-fades when the newest note or the count changes.
        property string revision: root.today.revision
        onRevisionChanged: fade.restart()

        NumberAnimation {
            id: fade

            target: line
            property: "opacity"
            from: 0
            to: 1
            duration: 260
        }
    }
}
