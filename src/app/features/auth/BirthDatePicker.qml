import QtQuick
import Zivazivu.Features.Auth
import QtQuick.Controls
import Zivazivu.L10n
import Zivazivu.Widgets

// Day, month and year; "OK" reports them. The caller keeps the date within
// its bounds.
Dialog {
    id: root

    property int earliestYear: 1900
    property int latestYear: 2000
    property int initialYear: 2000
    property int initialMonth: 1
    property int initialDay: 1

    signal chosen(int year, int month, int day)

    modal: true
    focus: true
    title: L10n.t.rsSelecteazaDataNasterii
    standardButtons: Dialog.NoButton
    onAboutToShow: {
        year.value = root.initialYear;
        month.value = root.initialMonth;
        day.value = root.initialDay;
    }

    Column {
        spacing: 16

        Row {
            spacing: 8

            SpinBox {
                id: day

                from: 1
                to: new Date(year.value, month.value, 0).getDate()
                editable: true
            }

            SpinBox {
                id: month

                from: 1
                to: 12
                editable: true
            }

            SpinBox {
                id: year

                from: root.earliestYear
                to: root.latestYear
                editable: true
                textFromValue: (value, locale) => String(value)
            }
        }

        Row {
            anchors.right: parent.right
            spacing: 8

            AppButton {
                flat: true
                text: L10n.t.cancel
                onClicked: root.reject()
            }

            AppButton {
                text: "OK"
                onClicked: {
                    root.chosen(year.value, month.value, day.value);
                    root.accept();
                }
            }
        }
    }
}
