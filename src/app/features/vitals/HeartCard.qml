import QtQuick
import QtQuick.Layouts
import Zivazivu.Features.Vitals
import Zivazivu.L10n
import Zivazivu.Theme
import Zivazivu.Widgets

// The heart rate over the period: the weighted mean, the chart of the
// buckets and pulses, and the resting, variability, range and last values.
HeroCard {
    id: root

    required property var heart
    required property date from
    required property int period

    title: L10n.t.hdHeartRate
    trailing: root.heart.subtitle

    ColumnLayout {
        width: parent.width
        spacing: 8

        SourceChip {
            visible: root.heart.source !== ""
            source: root.heart.source
        }

        Text {
            visible: root.heart.mean === undefined
            text: L10n.t.hdNoData
            textFormat: Text.PlainText
            color: MTokens.textFaint
            font: MText.adjust(MText.small, 12, 400)
        }

        BigValue {
            visible: root.heart.mean !== undefined
            value: root.heart.mean === undefined ? "" : root.heart.mean
            unit: L10n.t.hdBpmAvg
            size: 30
            darkSurface: true
        }

        VitalsChart {
            Layout.fillWidth: true
            implicitHeight: 110
            points: root.heart.points
            from: root.from
            period: root.period
            color: VitalsColors.heartLine
            gridColor: MTokens.textFaint
        }

        Text {
            Layout.fillWidth: true
            visible: text !== ""
            text: root.heart.line
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
            color: MTokens.onInverse
            font: MText.adjust(MText.small, 12, 400)
        }
    }
}
