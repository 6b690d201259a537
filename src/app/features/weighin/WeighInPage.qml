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

    color: wb.dark ? WeighInColors.pageDark : WeighInColors.pageLight
    Component.onCompleted: page.start()

    WeighInPageState {
        id: page
    }

    WbPalette {
        id: wb
    }

    BusyIndicator {
        anchors.centerIn: parent
        running: page.loading
        visible: page.loading
    }

    Flickable {
        id: scroller

        anchors.fill: parent
        visible: !page.loading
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

            // Without the history the ruler would start on a made-up weight
            // and the body card would compute its index from it: the failed
            // history card below says what went wrong and retries.
            EntranceFade {
                width: parent.width
                visible: !page.loadFailed
                implicitHeight: top.implicitHeight

                Row {
                    id: top

                    readonly property real share: (parent.width - 16) / 5

                    width: parent.width
                    spacing: 16

                    EntryCard {
                        width: top.share * 3
                        page: page
                        wb: wb
                        pageColor: root.color
                        onPickDayRequested: picker.open()
                    }

                    BodyCard {
                        width: top.share * 2
                        page: page
                        wb: wb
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
                    implicitHeight: page.entryCount >= 2 ? Math.max(trend.implicitHeight, recent.implicitHeight) : empty.implicitHeight

                    TrendCard {
                        id: trend

                        visible: page.entryCount >= 2
                        width: history.share * 3
                        page: page
                        wb: wb
                    }

                    RecentList {
                        id: recent

                        visible: page.entryCount >= 2
                        x: trend.width + 16
                        width: history.share * 2
                        page: page
                        wb: wb
                    }

                    EmptyHistoryCard {
                        id: empty

                        visible: page.entryCount < 2
                        width: history.width
                        page: page
                        wb: wb
                    }
                }
            }
        }
    }

    KitDatePicker {
        id: picker

        first: page.firstDayText
        last: page.todayText
        initial: page.pickerDayText
        onChosen: date => page.pickDay(date.getFullYear(), date.getMonth() + 1, date.getDate())
    }

    HeightDialog {
        id: heightDialog

        page: page
    }
}
