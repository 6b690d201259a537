import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zivazivu.L10n
import Zivazivu.Theme
import Zivazivu.Widgets

// One active doctor link: its label, validity and openings, with copy and
// revoke.
MCard {
    id: root

    required property var link
    property bool revokable: true

    signal copyRequested
    signal revokeRequested

    objectName: "share-" + root.link.id

    RowLayout {
        width: parent.width
        spacing: 12

        Text {
            text: Glyphs.link
            textFormat: Text.PlainText
            font.family: Glyphs.family
            font.pixelSize: 18
            color: MTokens.accent
        }

        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2

            Text {
                Layout.fillWidth: true
                text: root.link.title
                textFormat: Text.PlainText
                elide: Text.ElideRight
                color: MTokens.textPrimary
                font: MText.adjust(MText.body, 0, 600)
            }

            Text {
                Layout.fillWidth: true
                text: root.link.subtitle
                textFormat: Text.PlainText
                elide: Text.ElideRight
                color: MTokens.textSecondary
                font: MText.small
            }
        }

        AppButton {
            id: copyButton

            objectName: "share-copy-" + root.link.id
            flat: true
            text: Glyphs.copy
            font.family: Glyphs.family
            Accessible.name: L10n.t.esCopiaza
            onClicked: root.copyRequested()

            AppToolTip {
                visible: copyButton.hovered || copyButton.visualFocus
                text: L10n.t.esCopiaza
            }
        }

        AppButton {
            id: revokeButton

            objectName: "share-revoke-" + root.link.id
            flat: true
            danger: true
            enabled: root.revokable
            text: Glyphs.unlink
            font.family: Glyphs.family
            Accessible.name: L10n.t.slcRetrage
            onClicked: root.revokeRequested()

            AppToolTip {
                visible: revokeButton.hovered || revokeButton.visualFocus
                text: L10n.t.slcRetrage
            }
        }
    }
}
