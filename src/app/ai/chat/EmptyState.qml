import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zivazivu.Ai
import Zivazivu.L10n
import Zivazivu.Theme

// In place of a conversation not yet begun: the orb, "Ask me" and whose
// data the answers take into account. Under 420 high there is no orb.
Flickable {
    id: root

    property string body: ""
    readonly property bool compact: root.height < 420

    contentWidth: width
    contentHeight: Math.max(height, content.implicitHeight + 48)
    boundsBehavior: Flickable.StopAtBounds
    clip: true

    ColumnLayout {
        id: content

        width: Math.min(root.width - 48, 520)
        anchors.horizontalCenter: parent.horizontalCenter
        y: Math.max(24, (root.contentHeight - implicitHeight) / 2)
        spacing: 14

        Item {
            Layout.alignment: Qt.AlignHCenter
            visible: !root.compact
            implicitWidth: 112
            implicitHeight: 112

            Rectangle {
                anchors.centerIn: parent
                width: 136
                height: 136
                radius: 68
                color: MTokens.at(AiPalette.accent, 0.25)
            }

            Rectangle {
                anchors.fill: parent
                radius: 56
                gradient: Gradient {
                    GradientStop {
                        position: 0
                        color: AiPalette.white
                    }
                    GradientStop {
                        position: 1
                        color: MTokens.at(AiPalette.white, 0.75)
                    }
                }
            }

            Text {
                anchors.centerIn: parent
                text: Glyphs.sparkles
                textFormat: Text.PlainText
                font.family: Glyphs.family
                font.pixelSize: 44
                color: AiPalette.sparkle
            }
        }

        Text {
            Layout.alignment: Qt.AlignHCenter
            text: L10n.t.acsIntreabaMa
            textFormat: Text.PlainText
            font.pixelSize: root.compact ? 22 : 28
            font.weight: Font.Bold
            color: AiPalette.text
        }

        Text {
            Layout.fillWidth: true
            text: root.body
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
            horizontalAlignment: Text.AlignHCenter
            font.pixelSize: 15
            color: AiPalette.secondary
        }
    }
}
