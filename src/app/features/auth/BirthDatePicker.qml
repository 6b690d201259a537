import QtQuick
import Zivazivu.Features.Auth
import QtQuick.Controls
import Zivazivu.Theme
import Zivazivu.L10n

// Day, month and year within the given bounds; "OK" reports the date.
Dialog {
    id: root

    property date earliest: new Date(1900, 0, 1)
    property date latest: new Date()
    property date initial: new Date()

    signal chosen(date date)

    modal: true
    title: L10n.t.rsSelecteazaDataNasterii
    standardButtons: Dialog.NoButton
    onAboutToShow: {
        year.value = root.initial.getFullYear();
        month.value = root.initial.getMonth() + 1;
        day.value = root.initial.getDate();
    }

    contentItem: Column {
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

                from: root.earliest.getFullYear()
                to: root.latest.getFullYear()
                editable: true
                textFromValue: (value, locale) => String(value)
            }
        }

        Row {
            anchors.right: parent.right
            spacing: 8

            Button {
                flat: true
                text: L10n.t.cancel
                onClicked: root.reject()
            }

            Button {
                text: "OK"
                onClicked: {
                    root.chosen(new Date(year.value, month.value - 1, day.value));
                    root.accept();
                }
            }
        }
    }
}
