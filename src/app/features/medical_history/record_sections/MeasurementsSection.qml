import QtQuick
import Zivazivu.Features.MedicalHistory
import Zivazivu.L10n

// One measurement series at a time: its latest value and change, and its
// chart over the chosen period.
ListSectionFrame {
    id: root

    property var snapshot: null

    signal openVitals
    signal openBmi

    title: L10n.t.msMasuratori
    actionLabel: L10n.t.msVeziTot
    model: MeasurementsSectionModel {
        id: measures

        snapshot: root.snapshot
    }
    onAction: measures.empty || !measures.opensBmi ? root.openVitals() : root.openBmi()

    RecordCard {
        id: card

        readonly property bool wide: card.width - 36 >= 520

        visible: root.hasEntries
        width: root.width
        horizontalPadding: 18
        verticalPadding: 14
        implicitHeight: column.implicitHeight + 28

        Column {
            id: column

            width: parent.width

            RecordChips {
                width: parent.width
                labels: measures.metricLabels
                selectedIndex: measures.metricIndex
                onChosen: index => {
                    if (index !== measures.metricIndex)
                        measures.chooseMetric(index);
                }
            }

            Item {
                width: 1
                height: 16
            }

            Item {
                width: parent.width
                height: card.wide ? Math.max(headline.height, periods.height) : headline.height + 12 + periods.height

                Column {
                    id: headline

                    anchors.left: parent.left
                    width: card.wide ? parent.width - periods.width - 12 : parent.width
                    spacing: 4

                    Row {
                        spacing: 6

                        RecordText {
                            id: latest

                            role: RecordText.Numeral
                            numeralSize: 30
                            text: measures.value
                        }

                        RecordText {
                            anchors.baseline: latest.baseline
                            visible: measures.unit.length > 0
                            role: RecordText.Secondary
                            text: measures.unit
                        }
                    }

                    RecordText {
                        width: parent.width
                        role: RecordText.Secondary
                        text: measures.change
                        elide: Text.ElideRight
                    }
                }

                RecordChips {
                    id: periods

                    anchors.right: card.wide ? parent.right : undefined
                    anchors.left: card.wide ? undefined : parent.left
                    y: card.wide ? headline.height - height : headline.height + 12
                    width: card.wide ? Math.min(contentWidth, parent.width / 2) : parent.width
                    labels: measures.periodLabels
                    selectedIndex: measures.periodIndex
                    onChosen: index => {
                        if (index !== measures.periodIndex)
                            measures.choosePeriod(index);
                    }
                }
            }

            Item {
                width: 1
                height: 14
            }

            MeasurementChart {
                width: parent.width
                height: 190
                points: measures.points
                unit: measures.unit
                low: measures.low
                high: measures.high
            }
        }
    }
}
