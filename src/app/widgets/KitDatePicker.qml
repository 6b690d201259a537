import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zivazivu.L10n
import Zivazivu.Theme
import Zivazivu.Widgets

// The kit's date picker: a sheet near the window's bottom with a day, month and year wheel
// between `first` and `last`, starting on `initial` (each a date or a
// "yyyy-MM-dd" text); its done button reports the date shown, kept within the
// bounds. Closing it otherwise changes nothing. Days and years are written in
// ASCII digits, months by the locale's short names.
Popup {
    id: root

    property string title: ""
    property string doneLabel: L10n.t.confirm
    property var first: new Date(1900, 0, 1)
    property var last: new Date()
    property var initial: root.last
    // A locale tag ("ro-RO") that names the months whatever the language.
    property string localeTag: ""

    signal chosen(date date)

    readonly property date firstDay: root.dayOf(root.first)
    readonly property date lastDay: root.dayOf(root.last)
    readonly property int firstYear: root.firstDay.getFullYear()
    readonly property int lastYear: root.lastDay.getFullYear()
    readonly property int shownMonthDays: new Date(root.firstYear + years.currentIndex, months.currentIndex + 1, 0).getDate()
    readonly property var monthLabels: Array.from({ length: 12 }, (_, i) => root.localeTag !== "" ? Format.datePatternIn(new Date(2001, i, 1), "LLL", root.localeTag) : L10n.format.date(new Date(2001, i, 1), "LLL"))
    readonly property var yearLabels: Array.from({ length: root.lastYear - root.firstYear + 1 }, (_, i) => String(root.firstYear + i))

    // A "yyyy-MM-dd" text is read as that local day, not as UTC midnight.
    function dayOf(value: var): date {
        if (typeof value === "string")
            return new Date(Number(value.substring(0, 4)), Number(value.substring(5, 7)) - 1, Number(value.substring(8, 10)));
        return value;
    }

    // The day wheel holds the days of the month shown; a day the new month
    // lacks becomes its last. The wheel is given its count here, not by a
    // binding, because a new model puts it back on its first row.
    function fitDays(): void {
        if (daysWheel.count === root.shownMonthDays)
            return;
        const day = Math.min(daysWheel.currentIndex + 1, root.shownMonthDays);
        daysWheel.model = root.shownMonthDays;
        daysWheel.currentIndex = day - 1;
    }

    function pending(): date {
        const chosen = new Date(root.firstYear + years.currentIndex, months.currentIndex, daysWheel.currentIndex + 1);
        if (chosen < root.firstDay)
            return root.firstDay;
        if (chosen > root.lastDay)
            return root.lastDay;
        return chosen;
    }

    parent: Overlay.overlay
    modal: true
    focus: true
    padding: 20
    width: root.parent ? Math.min(root.parent.width, 520) : 0
    height: body.implicitHeight + root.topPadding + root.bottomPadding
    x: root.parent ? (root.parent.width - root.width) / 2 : 0
    // Stands clear of the window's bottom edge, whole and rounded, so that it
    // reads as inside the window rather than running past it.
    y: root.parent ? root.parent.height - root.height - 16 : 0
    onAboutToShow: {
        const start = root.dayOf(root.initial);
        years.currentIndex = start.getFullYear() - root.firstYear;
        months.currentIndex = start.getMonth();
        daysWheel.currentIndex = start.getDate() - 1;
    }
    onShownMonthDaysChanged: root.fitDays()

    background: Rectangle {
        color: MTokens.surface
        radius: 24
        border.width: 1
        border.color: MTokens.hairline
    }

    Column {
        id: body

        width: parent.width
        spacing: 12

        // The title on the start side, the done button on the end side: a
        // row mirrors both in a right-to-left language.
        RowLayout {
            width: parent.width
            spacing: 12

            Text {
                Layout.fillWidth: true
                Layout.minimumHeight: 40
                verticalAlignment: Text.AlignVCenter
                horizontalAlignment: Text.AlignLeft
                wrapMode: Text.Wrap
                text: root.title
                textFormat: Text.PlainText
                color: MTokens.textPrimary
                font.pixelSize: 17
                font.weight: Font.Bold
            }

            AppButton {
                objectName: "wheelDone"
                flat: true
                text: root.doneLabel
                onClicked: {
                    root.chosen(root.pending());
                    root.close();
                }
            }
        }

        Item {
            width: parent.width
            height: wheels.height

            WheelBand {
                anchors.centerIn: parent
                width: wheels.width + 24
                rowHeight: wheels.height / daysWheel.visibleItemCount
            }

            Row {
                id: wheels

                anchors.horizontalCenter: parent.horizontalCenter
                height: 216

                KitWheel {
                    id: daysWheel

                    objectName: "dayWheel"
                    height: parent.height
                    width: 80
                    model: 31
                    delegate: wheelText
                }

                KitWheel {
                    id: months

                    objectName: "monthWheel"
                    height: parent.height
                    width: 100
                    model: root.monthLabels
                    delegate: wheelLabel
                }

                KitWheel {
                    id: years

                    objectName: "yearWheel"
                    height: parent.height
                    width: 100
                    model: root.yearLabels
                    delegate: wheelLabel
                }
            }
        }
    }

    // Rows fade away from the band.
    Component {
        id: wheelText

        Text {
            required property int index

            text: String(index + 1).padStart(2, "0")
            textFormat: Text.PlainText
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            color: MTokens.textPrimary
            font.pixelSize: 18
            opacity: 1.0 - Math.abs(Tumbler.displacement) / 3
        }
    }

    Component {
        id: wheelLabel

        Text {
            required property int index
            required property string modelData

            text: modelData
            textFormat: Text.PlainText
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            color: MTokens.textPrimary
            font.pixelSize: 18
            opacity: 1.0 - Math.abs(Tumbler.displacement) / 3
        }
    }
}
