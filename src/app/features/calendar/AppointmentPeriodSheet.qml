pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import Zivazivu.Features.Calendar
import Zivazivu.L10n
import Zivazivu.Theme
import Zivazivu.Widgets

// The period of the report for the doctor, proposed from the last visit
// to the same doctor; each date box opens the date picker.
Popup {
    id: root

    required property AppointmentDocumentsState docs
    property color accent: MTokens.accent

    parent: Overlay.overlay
    width: Math.min(520, parent ? parent.width : 520)
    height: column.implicitHeight + 48
    x: parent ? (parent.width - width) / 2 : 0
    y: parent ? parent.height - height : 0
    modal: true
    focus: true
    padding: 24
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    onOpened: fromBox.forceActiveFocus()

    background: Rectangle {
        radius: 24
        color: MTokens.surface
        border.width: 0.5
        border.color: MTokens.hairline

        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 8
            width: 40
            height: 4
            radius: 2
            color: MTokens.hairline
        }
    }

    KitDatePicker {
        id: picker

        property bool from: true

        first: root.docs.firstDay
        last: root.docs.lastDay
        onChosen: date => {
            const day = Qt.formatDate(date, "yyyy-MM-dd");
            if (picker.from)
                root.docs.chooseFrom(day);
            else
                root.docs.chooseTo(day);
        }
    }

    component DateBox: PressScale {
        id: box

        required property string label
        required property string value

        implicitHeight: 64
        focusRadius: 14
        Accessible.role: Accessible.Button
        Accessible.name: box.label + " " + box.value

        Rectangle {
            width: box.width
            height: box.height
            radius: 14
            color: MTokens.surfaceMuted
            border.width: 0.5
            border.color: MTokens.hairline
        }

        Column {
            x: 14
            anchors.verticalCenter: parent.verticalCenter
            spacing: 2

            Text {
                text: box.label
                textFormat: Text.PlainText
                font: MText.caption
                color: MTokens.textTertiary
            }

            Text {
                text: box.value
                textFormat: Text.PlainText
                font: MText.adjust(MText.body, 15, 600)
                color: MTokens.textPrimary
            }
        }
    }

    Column {
        id: column

        width: parent.width
        spacing: 14

        Text {
            width: parent.width
            text: L10n.t.apdPeriodTitle
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
            font: MText.adjust(MText.body, 18, 700)
            color: MTokens.textPrimary
            topPadding: 8
        }

        Text {
            width: parent.width
            text: root.docs.sheetLine
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
            font: MText.body
            color: MTokens.textSecondary
        }

        Row {
            width: parent.width
            spacing: 12

            DateBox {
                id: fromBox

                width: (parent.width - 12) / 2
                label: L10n.t.apdFrom
                value: root.docs.sheetStartText
                onTapped: {
                    picker.from = true;
                    picker.initial = root.docs.sheetStart;
                    picker.open();
                }
            }

            DateBox {
                width: (parent.width - 12) / 2
                label: L10n.t.apdTo
                value: root.docs.sheetEndText
                onTapped: {
                    picker.from = false;
                    picker.initial = root.docs.sheetEnd;
                    picker.open();
                }
            }
        }

        Text {
            width: parent.width
            text: L10n.t.apdReportHint
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
            font: MText.caption
            color: MTokens.textTertiary
        }

        AppointmentButton {
            width: parent.width
            solid: true
            color: root.accent
            icon: Glyphs.fileText
            label: L10n.t.apdGenerate
            onClicked: {
                root.close();
                root.docs.generate();
            }
        }
    }
}
