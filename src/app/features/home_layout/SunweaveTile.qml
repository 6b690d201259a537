import QtQuick
import QtQuick.Layouts
import Zivazivu.Features.HomeLayout
import Zivazivu.Theme

// One signal of the insight card: its label, its figure and a small chart.
Rectangle {
    id: root

    required property var tile
    required property color tone

    implicitHeight: column.implicitHeight + 20
    radius: 14
    color: MTokens.surfaceMuted

    ColumnLayout {
        id: column

        anchors.fill: parent
        anchors.margins: 10
        spacing: 4

        RowLayout {
            Layout.fillWidth: true
            spacing: 5

            Text {
                objectName: "tileIcon"
                text: root.tile.icon
                textFormat: Text.PlainText
                color: MTokens.textTertiary
                font.family: Glyphs.family
                font.pixelSize: 13
            }

            Text {
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignLeft
                text: root.tile.label
                textFormat: Text.PlainText
                elide: Text.ElideRight
                color: MTokens.textTertiary
                font: MText.small
            }
        }

        Text {
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignLeft
            text: root.tile.value
            textFormat: Text.PlainText
            elide: Text.ElideRight
            color: MTokens.textPrimary
            font: MText.adjust(MText.body, 15, 500)
        }

        SunweaveLine {
            visible: root.tile.line && root.tile.series.length > 0
            Layout.fillWidth: true
            Layout.preferredHeight: visible ? 50 : 0
            series: root.tile.series
            low: root.tile.low
            high: root.tile.high
            tone: root.tone
            lineColor: MTokens.at(MTokens.textTertiary, 0.45)
        }

        SunweaveBars {
            visible: !root.tile.line && root.tile.series.length > 0
            Layout.fillWidth: true
            Layout.preferredHeight: visible ? 50 : 0
            series: root.tile.series
            highlight: root.tile.highlight
            tone: root.tone
            barColor: MTokens.hairline
        }
    }
}
