pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import Zivazivu.Features.Mindfulness
import Zivazivu.Features.Wellbeing
import Zivazivu.L10n
import Zivazivu.Mobile
import Zivazivu.Widgets

// The route "/mindfulness" (and "/mood-history"): today's check-in card, the
// mood history and the meditation and breathing sessions of today, 7 days or
// 30 days; sessions are added here in a sheet.
Item {
    id: root

    // Made when first opened.
    property SessionSheet sheet: null

    function addSession(): void {
        if (!root.sheet) {
            root.sheet = sheetComponent.createObject(root) as SessionSheet;
            root.sheet.chosen.connect(minutes => mindfulness.addSession(minutes));
        }
        root.sheet.open();
    }

    function periodLabel(period: int): string {
        return period === HealthPeriod.Today ? L10n.t.hdToday : period === HealthPeriod.Month ? L10n.t.hdPeriod30 : L10n.t.hdPeriod7;
    }

    Component.onCompleted: mindfulness.load()

    MindfulnessScreenState {
        id: mindfulness

        onAddRequested: root.addSession()
    }

    PendingAddReceiver {
        key: "/mindfulness"
        onReceived: mindfulness.requestAdd()
    }

    Component {
        id: sheetComponent

        SessionSheet {}
    }

    HealthScreenScaffold {
        anchors.fill: parent
        title: L10n.t.hdMindfulnessTitle
        kind: SectionKind.Mindfulness
        refreshable: true
        onRefresh: mindfulness.load()

        // The period row, then the connect banner, which hides itself (and
        // its gap) with a device.
        Column {
            spacing: 12
            bottomPadding: 12

            Row {
                spacing: 10

                PeriodSelector {
                    period: mindfulness.period
                    onChanged: period => mindfulness.setPeriod(period)
                }

                KitBusyIndicator {
                    anchors.verticalCenter: parent.verticalCenter
                    implicitWidth: 16
                    implicitHeight: 16
                    visible: mindfulness.loading
                    running: mindfulness.loading
                }
            }

            ConnectBanner {
                width: parent.width
                connected: mindfulness.connected
                onOpenDevices: root.DesktopNavigation.navigateToRoute("/devices")
            }
        }

        HealthColumns {
            leftItems: [
                WellbeingCard {
                    today: mindfulness.today as TodayMoods
                },
                MoodHistory {
                    dots: mindfulness.dots
                    days: mindfulness.days
                }
            ]
            rightItems: [
                MeditationCard {
                    sessions: mindfulness.sessions
                    periodLabel: root.periodLabel(mindfulness.period)
                    onAdd: root.addSession()
                }
            ]
        }
    }
}
