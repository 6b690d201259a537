import QtQuick
import QtQuick.Controls
import Zivazivu.L10n

// The kit's date picker: day, month and year between `first` and `last`
// ("yyyy-MM-dd"), starting on `initial`; confirming reports the date, kept within
// the bounds. Month and day names follow the locale.
Dialog {
    id: root

    property string first: "1900-01-01"
    property string last: "2100-12-31"
    property string initial: root.last

    readonly property int firstYear: Number(root.first.substring(0, 4))
    readonly property int lastYear: Number(root.last.substring(0, 4))

    signal chosen(int year, int month, int day)

    function pad(value: int): string {
        return (value < 10 ? "0" : "") + value;
    }

    // Days and years are written and read in ASCII digits, as the texts
    // around them are, whatever digits the locale would choose.
    function parsed(text: string, fallback: int): int {
        const value = parseInt(text, 10);
        return isNaN(value) ? fallback : value;
    }

    function clamped(year: int, month: int, day: int): var {
        const text = year + "-" + root.pad(month) + "-" + root.pad(day);
        const iso = text < root.first ? root.first : text > root.last ? root.last : text;
        return [Number(iso.substring(0, 4)), Number(iso.substring(5, 7)), Number(iso.substring(8, 10))];
    }

    modal: true
    standardButtons: Dialog.NoButton
    onAboutToShow: {
        year.value = Number(root.initial.substring(0, 4));
        month.value = Number(root.initial.substring(5, 7));
        day.value = Number(root.initial.substring(8, 10));
        day.forceActiveFocus();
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
                validator: RegularExpressionValidator {
                    regularExpression: /[0-9]{1,2}/
                }
                textFromValue: (value, locale) => String(value)
                valueFromText: (text, locale) => root.parsed(text, day.value)
            }

            SpinBox {
                id: month

                from: 1
                to: 12
                textFromValue: (value, locale) => L10n.format.date(new Date(2001, value - 1, 1), "LLL")
            }

            SpinBox {
                id: year

                from: root.firstYear
                to: root.lastYear
                editable: true
                validator: RegularExpressionValidator {
                    regularExpression: /[0-9]{1,4}/
                }
                textFromValue: (value, locale) => String(value)
                valueFromText: (text, locale) => root.parsed(text, year.value)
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
                text: L10n.t.confirm
                onClicked: {
                    const date = root.clamped(year.value, month.value, day.value);
                    root.chosen(date[0], date[1], date[2]);
                    root.accept();
                }
            }
        }
    }
}
