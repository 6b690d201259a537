pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import Zivazivu.L10n
import Zivazivu.Theme
import Zivazivu.Widgets

// One document of an appointment, or one offered to link: its kind badge,
// title and date; with `unlinkable` a menu that takes it off the
// appointment.
PressScale {
    id: root

    // {id, title, date, report, kind, color}
    required property var row
    property bool unlinkable: false
    readonly property var kindGlyphs: [Glyphs.flask, Glyphs.pill, Glyphs.mail, Glyphs.heart, Glyphs.fileText]

    signal unlinkTapped

    implicitWidth: 320
    implicitHeight: Math.max(56, texts.implicitHeight + 16)
    Accessible.role: Accessible.Button
    Accessible.name: root.row.title

    MIconBadge {
        id: badge

        x: 0
        anchors.verticalCenter: parent.verticalCenter
        size: 36
        icon: root.row.report ? Glyphs.fileText : root.kindGlyphs[root.row.kind]
        color: root.row.color
    }

    Column {
        id: texts

        anchors.left: badge.right
        anchors.leftMargin: 12
        anchors.right: parent.right
        anchors.rightMargin: root.unlinkable ? 44 : 0
        anchors.verticalCenter: parent.verticalCenter
        spacing: 2

        Text {
            width: parent.width
            text: root.row.title
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            maximumLineCount: 2
            elide: Text.ElideRight
            font: MText.adjust(MText.body, 14, 600)
            color: MTokens.textPrimary
        }

        Text {
            visible: root.row.date !== ""
            text: root.row.date
            textFormat: Text.PlainText
            font: MText.caption
            color: MTokens.textTertiary
        }
    }

    GlyphButton {
        id: more

        visible: root.unlinkable
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        width: 36
        height: 36
        flat: true
        glyph: Glyphs.ellipsisVertical
        tip: L10n.t.acsMaiMulte
        onClicked: menu.popup(more, 0, more.height)

        AppToolTip {
            visible: more.hovered || more.visualFocus
            text: L10n.t.acsMaiMulte
        }
    }

    Menu {
        id: menu

        MenuItem {
            text: L10n.t.apdUnlink
            onTriggered: root.unlinkTapped()
        }
    }
}
