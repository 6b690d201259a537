import QtQuick
import Zivazivu.Features.Immunity
import QtQuick.Layouts
import Zivazivu.Theme

// One watch signal: its label, value, note and spark line, tinted by the
// layer's colour when it is outside the person's normal.
Rectangle {
    id: root

    required property var reading
    required property color layerColor
    readonly property color accent: root.reading.flag ? root.layerColor : ImmunityPalette.link

    implicitHeight: body.implicitHeight + 24
    radius: 14
    color: root.reading.flag ? MTokens.at(root.layerColor, 0.09) : MTokens.surfaceMuted

    Column {
        id: body

        x: 12
        y: 12
        width: root.width - 24
        spacing: 6

        RowLayout {
            width: parent.width
            spacing: 6

            Text {
                text: root.reading.icon
                textFormat: Text.PlainText
                color: root.accent
                font.family: Glyphs.family
                font.pixelSize: 15
            }

            Text {
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignLeft
                text: root.reading.label
                textFormat: Text.PlainText
                wrapMode: Text.WordWrap
                maximumLineCount: 2
                elide: Text.ElideRight
                color: MTokens.textSecondary
                font: MText.small
            }
        }

        Text {
            text: root.reading.value
            textFormat: Text.PlainText
            color: MTokens.textPrimary
            font.pixelSize: 20
            font.weight: Font.DemiBold
        }

        Text {
            width: parent.width
            horizontalAlignment: Text.AlignLeft
            text: root.reading.note
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
            maximumLineCount: 2
            elide: Text.ElideRight
            color: root.reading.flag ? root.accent : MTokens.textTertiary
            font: MText.small
        }

        SparkLine {
            width: parent.width
            height: 38
            spark: root.reading.spark
            lineColor: root.accent
            baselineColor: MTokens.textTertiary
        }
    }
}
