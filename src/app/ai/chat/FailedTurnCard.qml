import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zivazivu.Ai
import Zivazivu.L10n
import Zivazivu.Theme
import Zivazivu.Widgets

// The last question got no answer: say so and offer to send it again,
// files included.
GlassCard {
    id: root

    property bool sending: false

    signal retried

    radius: 22
    padding: 14
    tintOpacity: 0.14

    RowLayout {
        anchors.fill: parent
        spacing: 10

        Text {
            Layout.alignment: Qt.AlignTop
            text: Glyphs.circleAlert
            textFormat: Text.PlainText
            font.family: Glyphs.family
            font.pixelSize: 20
            color: AiPalette.error
        }

        ColumnLayout {
            Layout.fillWidth: true
            spacing: 4

            Text {
                Layout.fillWidth: true
                text: L10n.t.acsNuAmPututRaspundeAcum
                textFormat: Text.PlainText
                wrapMode: Text.WordWrap
                font.pixelSize: 15
                font.weight: 600
                color: AiPalette.text
            }

            Text {
                Layout.fillWidth: true
                text: L10n.t.acsAsistentulNuARaspunsLaTimp
                textFormat: Text.PlainText
                wrapMode: Text.WordWrap
                font.pixelSize: 13
                color: AiPalette.secondary
            }
        }

        GlassPill {
            enabled: !root.sending
            opacity: root.sending ? 0.45 : 1
            Accessible.name: L10n.t.retry
            onClicked: root.retried()

            contentItem: Row {
                spacing: 6

                Text {
                    text: Glyphs.refresh
                    textFormat: Text.PlainText
                    font.family: Glyphs.family
                    font.pixelSize: 16
                    color: AiPalette.text
                }

                Text {
                    text: L10n.t.retry
                    textFormat: Text.PlainText
                    font.pixelSize: 14
                    color: AiPalette.text
                }
            }
        }
    }
}
