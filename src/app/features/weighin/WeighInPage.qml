import QtQuick
import QtQuick.Controls
import Zivazivu.Features.WeighIn
import Zivazivu.Features.Wellbeing
import Zivazivu.Theme
import Zivazivu.Widgets

// The route "/bmi": the day's weigh-in on the ruler beside the body card,
// and the history under them; only the history's failure when it did not
// load.
Rectangle {
    id: root

    color: wbPalette.dark ? WeighInColors.pageDark : WeighInColors.pageLight
    Component.onCompleted: pageState.start()

    WeighInPageState {
        id: pageState
    }

    WbPalette {
        id: wbPalette
    }

    KitBusyIndicator {
        anchors.centerIn: parent
        running: pageState.loading
        visible: pageState.loading
    }

    Flickable {
        id: scroller

        anchors.fill: parent
        visible: !pageState.loading
        contentHeight: column.implicitHeight + 108
        clip: true
        ScrollBar.vertical: ScrollBar {}

        Column {
            id: column

            x: (scroller.width - width) / 2
            y: 8
            width: Math.min(1180, scroller.width - 32)
            spacing: 16

            SectionBanner {
                width: parent.width
                kind: SectionKind.WeighIn
            }

            // Without the history a save could not replace the day's
            // weigh-in, and the ruler would start on a made-up weight: the
            // failed history card below says what went wrong and retries.
            // Settings that were not read leave the typical values.
            EntranceFade {
                width: parent.width
                visible: !pageState.historyFailed
                implicitHeight: top.implicitHeight

                Row {
                    id: top

                    readonly property real share: (parent.width - 16) / 5

                    width: parent.width
                    spacing: 16

                    EntryCard {
                        width: top.share * 3
                        page: pageState
                        wb: wbPalette
                        pageColor: root.color
                        onPickDayRequested: picker.open()
                    }

                    BodyCard {
                        width: top.share * 2
                        page: pageState
                        wb: wbPalette
                        onEditHeight: heightDialog.openNow()
                    }
                }
            }

            EntranceFade {
                width: parent.width
                delay: 80
                implicitHeight: history.implicitHeight

                Item {
                    id: history

                    readonly property real share: (parent.width - 16) / 5

                    width: parent.width
                    implicitHeight: pageState.entryCount >= 2 ? Math.max(trend.implicitHeight, recent.implicitHeight) : empty.implicitHeight

                    TrendCard {
                        id: trend

                        visible: pageState.entryCount >= 2
                        width: history.share * 3
                        page: pageState
                        wb: wbPalette
                    }

                    RecentList {
                        id: recent

                        visible: pageState.entryCount >= 2
                        x: trend.width + 16
                        width: history.share * 2
                        page: pageState
                        wb: wbPalette
                    }

                    EmptyHistoryCard {
                        id: empty

                        visible: pageState.entryCount < 2
                        width: history.width
                        page: pageState
                        wb: wbPalette
                    }
                }
            }
        }
    }

    KitDatePicker {
        id: picker

        first: pageState.firstDayText
        last: pageState.todayText
        initial: pageState.pickerDayText
        onChosen: date => pageState.pickDay(date.getFullYear(), date.getMonth() + 1, date.getDate())
    }

    HeightDialog {
        id: heightDialog

        page: pageState
    }
}
