pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import Zivazivu.Features.Sleep
import Zivazivu.L10n
import Zivazivu.Mobile
import Zivazivu.Widgets

// The route "/sleep": the morning check-in, last night with its stages, the
// nights of the period and the entries, for last night, 7 days or 30 days; a
// night is added by hand in a sheet.
Item {
    id: root

    // Made when first opened.
    property ManualSleepSheet sheet: null
    readonly property var view: sleep.view

    function addSleep(): void {
        if (!root.sheet) {
            root.sheet = sheetComponent.createObject(root) as ManualSleepSheet;
            root.sheet.saved.connect(() => sleep.load());
        }
        root.sheet.open();
    }

    Component.onCompleted: sleep.start()

    SleepScreenState {
        id: sleep

        onAddRequested: root.addSleep()
    }

    Component {
        id: sheetComponent

        ManualSleepSheet {}
    }

    HealthScreenScaffold {
        anchors.fill: parent
        title: L10n.t.imSigSleep
        kind: SectionKind.Sleep
        addable: true
        addLabel: L10n.t.hdAddSleep
        refreshable: true
        onAdd: root.addSleep()
        onRefresh: sleep.load()

        // The check-in, the period row, then the connect banner, which hides
        // itself (and its gap) with a device.
        Column {
            spacing: 12
            bottomPadding: 12

            SleepCheckinCard {
                width: parent.width
            }

            Row {
                spacing: 10

                PeriodSelector {
                    period: sleep.period
                    todayLabel: L10n.t.hdLastNight
                    onChanged: period => sleep.setPeriod(period)
                }

                KitBusyIndicator {
                    anchors.verticalCenter: parent.verticalCenter
                    implicitWidth: 16
                    implicitHeight: 16
                    visible: sleep.loading
                    running: sleep.loading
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
                LastNightCard {
                    night: root.view.lastNight
                },
                NightsCard {
                    nights: root.view.nights
                }
            ]
            rightItems: [
                SleepEntriesCard {
                    entries: root.view.entries
                }
            ]
        }
    }
}
