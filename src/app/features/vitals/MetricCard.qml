import QtQuick
import QtQuick.Layouts
import Zivazivu.Features.Vitals
import Zivazivu.Theme
import Zivazivu.Widgets

// One series with two or more points: its latest value, warning and chart.
MCard {
    id: root

    required property var metric
    required property date from
    required property int period

    implicitHeight: column.implicitHeight + 32

    ColumnLayout {
        id: column

        width: parent.width
        spacing: 8

        RowLayout {
            Layout.fillWidth: true

            CardTitle {
                Layout.fillWidth: true
                title: root.metric.label
                trailing: root.metric.subtitle
            }

            SourceChip {
                visible: root.metric.source !== ""
                source: root.metric.source
            }
        }

        RowLayout {
            Layout.fillWidth: true
            spacing: 8

            BigValue {
                value: root.metric.value
                unit: root.metric.unit
                size: 24
            }

            Text {
                Layout.fillWidth: true
                text: root.metric.when
                textFormat: Text.PlainText
                elide: Text.ElideRight
                color: MTokens.textTertiary
                font: MText.adjust(MText.small, 11, 400)
            }

            Tag {
                visible: root.metric.warning !== ""
                text: root.metric.warning
                color: VitalsColors.warning
            }
        }

        VitalsChart {
            Layout.fillWidth: true
            implicitHeight: 76
            points: root.metric.points
            from: root.from
            period: root.period
            color: root.metric.color
            gridColor: MTokens.textTertiary
            minSpan: root.metric.minSpan
            digits: root.metric.digits
        }
    }
}
