import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zivazivu.Features.Activity
import Zivazivu.Features.Vitals
import Zivazivu.L10n
import Zivazivu.Theme
import Zivazivu.Widgets

// The bottom sheet of one day's hand-counted steps. `saved` follows a stored
// entry; a dismissal reports nothing.
Popup {
    id: root

    signal saved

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
    onOpened: steps.forceActiveFocus()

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

    ManualStepsSheetState {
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
            text: L10n.t.hdAddSteps
            textFormat: Text.PlainText
            color: MTokens.textPrimary
            font: MText.adjust(MText.body, 16, 600)
        }

        KitListRow {
            Layout.fillWidth: true
            icon: Glyphs.calendar
            title: sheet.dayLabel
            actionable: true
            onTapped: picker.open()
        }

        VitalsField {
            id: steps

            label: L10n.t.hdSteps
            unit: ""
            icon: "\ue3b9"
            inputMethodHints: Qt.ImhDigitsOnly
            onSubmitted: sheet.save(steps.text)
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
            onClicked: sheet.save(steps.text)
        }
    }

    // Always in Romanian, whatever the language of the rest.
    KitDatePicker {
        id: picker

        title: L10n.t.hdAddSteps
        localeTag: "ro-RO"
        first: sheet.firstDay
        last: sheet.lastDay
        initial: sheet.day
        onChosen: date => sheet.pick(date.getFullYear(), date.getMonth() + 1, date.getDate())
    }
}
