import QtQuick
import QtQuick.Layouts
import Zivazivu.Theme
import Zivazivu.Widgets
import Zivazivu.L10n

// Asks whether a symptom still goes on: still there (log it for today),
// gone (close the series) or later (ask about the next one).
Rectangle {
    id: root

    property string question: ""
    property string lastNoted: ""
    property bool compact: false
    property var colors: ({})

    signal stillHave
    signal gone
    signal later

    implicitHeight: layout.implicitHeight + 24
    radius: 12
    color: Qt.alpha(root.colors.amber ?? MTokens.accent, MTokens.dark ? 0.16 : 0.10)
    border.width: 1
    border.color: Qt.alpha(root.colors.amber ?? MTokens.accent, 0.35)

    GridLayout {
        id: layout

        x: 12
        y: 12
        width: root.width - 24
        columns: root.compact ? 1 : 3
        columnSpacing: 10
        rowSpacing: 8

        Text {
            visible: !root.compact
            text: Glyphs.circleHelp
            textFormat: Text.PlainText
            font.family: Glyphs.family
            font.pixelSize: 22
            color: root.colors.amberIcon ?? MTokens.accent
        }

        Column {
            Layout.fillWidth: true
            spacing: 2

            Text {
                width: parent.width
                text: root.question
                textFormat: Text.PlainText
                wrapMode: Text.WordWrap
                font: MText.adjust(MText.body, 14, 700)
                color: root.colors.text ?? MTokens.textPrimary
            }

            Text {
                width: parent.width
                text: root.lastNoted
                textFormat: Text.PlainText
                wrapMode: Text.WordWrap
                font: MText.adjust(MText.body, 12.5, 400)
                color: root.colors.secondary ?? MTokens.textSecondary
            }
        }

        Flow {
            Layout.fillWidth: root.compact
            spacing: 6

            AppButton {
                text: L10n.t.tlStillHave
                tone: root.colors.blue ?? MTokens.accent
                onClicked: root.stillHave()
            }

            AppButton {
                text: L10n.t.tlItPassed
                highlighted: true
                tone: root.colors.green ?? MTokens.accent
                onClicked: root.gone()
            }

            AppButton {
                text: L10n.t.tlLater
                flat: true
                tone: root.colors.secondary ?? MTokens.textSecondary
                onClicked: root.later()
            }
        }
    }
}
