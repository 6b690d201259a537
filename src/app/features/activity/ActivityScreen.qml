pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import Zivazivu.Features.Activity
import Zivazivu.L10n
import Zivazivu.Mobile
import Zivazivu.Widgets

// The route "/activity": the steps of one day with its energy and exercise,
// the steps of each day of the period and the workouts, for today, 7 days or
// 30 days; steps are added by hand in a sheet.
Item {
    id: root

    // Made when first opened.
    property ManualStepsSheet sheet: null
    readonly property var view: activity.view

    function addSteps(): void {
        if (!root.sheet) {
            root.sheet = sheetComponent.createObject(root) as ManualStepsSheet;
            root.sheet.saved.connect(() => activity.load());
        }
        root.sheet.open();
    }

    Component.onCompleted: activity.start()

    ActivityScreenState {
        id: activity

        onAddRequested: root.addSteps()
    }

    Component {
        id: sheetComponent

        ManualStepsSheet {}
    }

    HealthScreenScaffold {
        anchors.fill: parent
        title: L10n.t.hdGroupActivity
        kind: SectionKind.Activity
        addable: true
        addLabel: L10n.t.hdAddSteps
        refreshable: true
        onAdd: root.addSteps()
        onRefresh: activity.load()

        // The period row, then the connect banner, which hides itself (and
        // its gap) with a device.
        Column {
            spacing: 12
            bottomPadding: 12

            Row {
                spacing: 10

                PeriodSelector {
                    period: activity.period
                    onChanged: period => activity.setPeriod(period)
                }

                KitBusyIndicator {
                    anchors.verticalCenter: parent.verticalCenter
                    implicitWidth: 16
                    implicitHeight: 16
                    visible: activity.loading
                    running: activity.loading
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
                ActivityDayCard {
                    day: root.view.day
                },
                StepsCard {
                    steps: root.view.steps
                }
            ]
            rightItems: [
                WorkoutsCard {
                    workouts: root.view.workouts
                }
            ]
        }
    }
}
