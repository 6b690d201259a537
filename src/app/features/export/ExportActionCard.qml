import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zivazivu.Theme
import Zivazivu.Widgets

// One action of the export screen: icon, title and subtitle, a chevron at
// the end, or a small spinner while the action runs. Inert when disabled.
ItemDelegate {
    id: root

    property string glyph: ""
    property string subtitle: ""
    property bool busy: false

    implicitWidth: 320
    implicitHeight: row.implicitHeight + 28
    focusPolicy: Qt.StrongFocus
    Keys.onEnterPressed: root.clicked()
    Keys.onReturnPressed: root.clicked()
    background: Rectangle {
        radius: 20
        color: root.pressed ? MTokens.at(MTokens.accent, 0.08) : MTokens.surface
        border.width: 1
        border.color: KitPalette.hairline
    }
    contentItem: Item {}

    RowLayout {
        id: row

        anchors.left: parent.left
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        anchors.leftMargin: 16
        anchors.rightMargin: 16
        spacing: 12
        opacity: root.enabled ? 1 : 0.5

        MIconBadge {
            icon: root.glyph
            color: MTokens.accent
            size: 40
        }

        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2

            Text {
                Layout.fillWidth: true
                text: root.text
                textFormat: Text.PlainText
                elide: Text.ElideRight
                color: MTokens.textPrimary
                font: MText.adjust(MText.body, 0, 600)
            }

            Text {
                Layout.fillWidth: true
                text: root.subtitle
                textFormat: Text.PlainText
                wrapMode: Text.WordWrap
                color: MTokens.textSecondary
                font: MText.small
            }
        }

        KitBusyIndicator {
            Layout.preferredWidth: 20
            Layout.preferredHeight: 20
            visible: root.busy
            running: root.busy
        }

        Text {
            visible: !root.busy
            text: Glyphs.chevronRight
            textFormat: Text.PlainText
            font.family: Glyphs.family
            font.pixelSize: 18
            color: MTokens.textSecondary
        }
    }

    FocusRing {
        control: root
        controlRadius: 20
    }
}
