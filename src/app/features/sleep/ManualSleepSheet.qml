import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zivazivu.Features.Sleep
import Zivazivu.Features.Vitals
import Zivazivu.L10n
import Zivazivu.Theme
import Zivazivu.Widgets

// The bottom sheet of a night entered by hand: the bedtime and the wake-up,
// each a day and then a time. `saved` follows a stored entry; a dismissal
// reports nothing.
Popup {
    id: root

    signal saved

    // The time being changed and the day picked for it, until its time is.
    property bool pickingBed: true
    property date pickedDay

    function pick(bedtime: bool): void {
        root.pickingBed = bedtime;
        dayPicker.initial = bedtime ? sheet.bedDay : sheet.wakeDay;
        dayPicker.open();
    }

    parent: Overlay.overlay
    width: Math.min(560, parent ? parent.width : 560)
    height: Math.min(content.implicitHeight + 36, parent ? parent.height : 600)
    x: parent ? (parent.width - width) / 2 : 0
    y: parent ? parent.height - height : 0
    modal: true
    focus: true
    padding: 20
    topPadding: 16
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside

    // Rounded at the top only: the lower corners are covered.
    background: Rectangle {
        color: MTokens.surface
        radius: 24

        Rectangle {
            anchors.bottom: parent.bottom
            width: parent.width
            height: 24
            color: MTokens.surface
        }
    }

    ManualSleepSheetState {
        id: sheet

        onSaved: {
            root.close();
            root.saved();
        }
    }

    ColumnLayout {
        id: content

        width: parent.width
        spacing: 12

        Text {
            text: L10n.t.hdAddSleep
            textFormat: Text.PlainText
            color: MTokens.textPrimary
            font: MText.adjust(MText.body, 16, 600)
        }

        KitListRow {
            Layout.fillWidth: true
            icon: Glyphs.bed
            title: L10n.t.hdBedtime
            subtitle: sheet.bedLabel
            actionable: true
            onTapped: root.pick(true)
        }

        KitListRow {
            Layout.fillWidth: true
            icon: Glyphs.sun
            title: L10n.t.hdWakeup
            subtitle: sheet.wakeLabel
            actionable: true
            onTapped: root.pick(false)
        }

        Text {
            text: sheet.lengthLabel
            textFormat: Text.PlainText
            color: MTokens.textSecondary
            font: MText.adjust(MText.body, 14, 500)
        }

        Text {
            Layout.fillWidth: true
            visible: sheet.error !== ""
            text: sheet.error
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
            color: VitalsColors.danger
            font: MText.adjust(MText.small, 12, 400)
        }

        AppButton {
            Layout.fillWidth: true
            implicitHeight: 50
            highlighted: true
            enabled: !sheet.saving
            text: sheet.saving ? L10n.t.recSaving : L10n.t.commonSave
            onClicked: sheet.save()
        }
    }

    // Always in Romanian, whatever the language of the rest.
    KitDatePicker {
        id: dayPicker

        title: root.pickingBed ? L10n.t.hdBedtime : L10n.t.hdWakeup
        localeTag: "ro-RO"
        first: sheet.firstDay
        last: sheet.lastDay
        onChosen: date => {
            root.pickedDay = date;
            timePicker.hour = root.pickingBed ? sheet.bedHour : sheet.wakeHour;
            timePicker.minute = root.pickingBed ? sheet.bedMinute : sheet.wakeMinute;
            timePicker.open();
        }
    }

    KitTimePicker {
        id: timePicker

        parent: Overlay.overlay
        anchors.centerIn: parent
        onChosen: (hour, minute) => sheet.pick(root.pickingBed, root.pickedDay.getFullYear(), root.pickedDay.getMonth() + 1, root.pickedDay.getDate(), hour, minute)
    }
}
