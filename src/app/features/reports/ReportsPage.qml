pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import Zivazivu.Features.Reports
import Zivazivu.L10n
import Zivazivu.Mobile
import Zivazivu.Theme
import Zivazivu.Widgets

// The route "/reports": a period, the sections and a format for a health
// report, its summary and "Generate and save", then the history of the kept
// reports, each with its menu. A pending add for the route generates a
// 30-day PDF at once.
Item {
    id: root

    readonly property bool wide: root.width >= 820
    readonly property real margin: root.width < 600 ? 16 : 34
    readonly property real contentWidth: Math.min(1040, root.width - 2 * root.margin)
    // The first day a range starts on, while its last day is picked.
    property date rangeFirst

    function pickRange(): void {
        rangeStartPicker.open({
            first: reportsState.pickerFirst,
            last: reportsState.pickerLast,
            initial: reportsState.pickerStart
        });
    }

    Component.onCompleted: reportsState.start()

    ReportsPageState {
        id: reportsState

        onRangePickerRequested: root.pickRange()
        onMenuRequested: menu.open({
            report: reportsState.menu,
            backdrop: scroll
        })
        onDeleteRequested: question => deleteDialog.open({
            question: question
        })
    }

    PendingAddReceiver {
        key: "/reports"
        onReceived: reportsState.generate()
    }

    OnDemandPopup {
        id: rangeStartPicker

        parentItem: root
        popup: KitDatePicker {
            title: L10n.t.rpAlegeIntervalul
            localeTag: L10n.localeTag
            onChosen: date => {
                root.rangeFirst = date;
                rangeEndPicker.open({
                    first: date,
                    last: reportsState.pickerLast,
                    initial: reportsState.endProposal(date)
                });
            }
        }
    }

    OnDemandPopup {
        id: rangeEndPicker

        parentItem: root
        popup: KitDatePicker {
            title: L10n.t.rpAlegeIntervalul
            localeTag: L10n.localeTag
            onChosen: date => reportsState.setRange(root.rangeFirst, date)
        }
    }

    OnDemandPopup {
        id: menu

        parentItem: root
        popup: ReportMenu {
            onSaveChosen: format => reportsState.saveOpen(format)
            onCopyChosen: reportsState.copyOpen()
            onDeleteChosen: reportsState.deleteOpen()
            onClosed: reportsState.closeMenu()
        }
    }

    OnDemandPopup {
        id: deleteDialog

        parentItem: root
        popup: ReportDeleteDialog {
            onAccepted: reportsState.confirmDelete()
        }
    }

    ScrollView {
        id: scroll

        anchors.fill: parent
        contentWidth: availableWidth
        background: Rectangle {
            color: MTokens.canvas
        }

        Column {
            id: page

            x: (scroll.availableWidth - width) / 2
            y: root.margin
            width: Math.min(1040, scroll.availableWidth - 2 * root.margin)
            spacing: 20
            bottomPadding: root.margin

            SectionBanner {
                width: parent.width
                kind: SectionKind.Reports
                compact: root.width < 600
            }

            ReportStatsRow {
                width: parent.width
                stats: reportsState.stats
                compact: root.width < 600
            }

            Flow {
                width: parent.width
                spacing: 20

                Column {
                    id: steps

                    objectName: "report-steps"
                    width: root.wide ? (parent.width - 20) * 3 / 5 : parent.width
                    spacing: 16

                    ReportPeriodPanel {
                        width: parent.width
                        reports: reportsState
                        onPickRange: root.pickRange()
                    }

                    ReportContentPanel {
                        width: parent.width
                        reports: reportsState
                    }

                    ReportFormatPanel {
                        width: parent.width
                        reports: reportsState
                    }
                }

                ReportSummaryPanel {
                    objectName: "report-summary"
                    width: root.wide ? (parent.width - 20) * 2 / 5 : parent.width
                    reports: reportsState
                }
            }

            ReportHistoryPanel {
                width: parent.width
                reports: reportsState
            }
        }
    }
}
