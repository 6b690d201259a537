pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import Zivazivu.Features.Vitals
import Zivazivu.L10n
import Zivazivu.Mobile
import Zivazivu.Theme
import Zivazivu.Widgets

// The route "/vitals": heart rate, blood pressure, a card per measured
// series, the other measurements, the heart events and the history, for
// today, 7 days or 30 days; readings are added by hand in a sheet.
Item {
    id: root

    // Made when first opened.
    property ManualVitalsSheet sheet: null
    readonly property var view: vitals.view

    function addManual(): void {
        if (!root.sheet) {
            root.sheet = sheetComponent.createObject(root) as ManualVitalsSheet;
            root.sheet.saved.connect(() => vitals.load());
        }
        root.sheet.open();
    }

    function periodLabel(period: int): string {
        return period === HealthPeriod.Today ? L10n.t.hdToday : period === HealthPeriod.Month ? L10n.t.hdPeriod30 : L10n.t.hdPeriod7;
    }

    Component.onCompleted: vitals.start()

    VitalsScreenState {
        id: vitals

        onAddRequested: root.addManual()
    }

    Component {
        id: sheetComponent

        ManualVitalsSheet {}
    }

    HealthScreenScaffold {
        anchors.fill: parent
        title: L10n.t.hdVitalsTitle
        addable: true
        addLabel: L10n.t.hdAddManual
        refreshable: true
        onAdd: root.addManual()
        onRefresh: vitals.load()

        // The period row, then the connect banner, which hides itself (and
        // its gap) with a device.
        Column {
            spacing: 12
            bottomPadding: 12

            Row {
                spacing: 10

                PeriodSelector {
                    period: vitals.period
                    onChanged: period => vitals.setPeriod(period)
                }

                KitBusyIndicator {
                    anchors.verticalCenter: parent.verticalCenter
                    implicitWidth: 16
                    implicitHeight: 16
                    visible: vitals.loading
                    running: vitals.loading
                }
            }

            ConnectBanner {
                width: parent.width
                connected: root.view.connected
                onOpenDevices: root.DesktopNavigation.navigateToRoute("/devices")
            }
        }

        HealthColumns {
            leftItems: [
                HeartCard {
                    heart: root.view.heart
                    from: vitals.from
                    period: vitals.period
                },
                PressureCard {
                    pressure: root.view.pressure
                    onAdd: root.addManual()
                },
                Column {
                    spacing: 14
                    visible: root.view.metrics.length > 0

                    Repeater {
                        model: root.view.metrics

                        delegate: MetricCard {
                            required property var modelData

                            width: parent ? parent.width : 0
                            metric: modelData
                            from: vitals.from
                            period: vitals.period
                        }
                    }
                },
                OtherMeasurementsCard {
                    visible: root.view.others.length > 0
                    others: root.view.others
                    onAdd: root.addManual()
                }
            ]
            rightItems: [
                HeartEventsCard {
                    visible: root.view.connected
                    events: root.view.events
                    periodLabel: root.periodLabel(vitals.period)
                },
                VitalsHistory {
                    days: vitals.history
                    onRemove: id => vitals.deleteEntry(id)
                }
            ]
        }
    }
}
