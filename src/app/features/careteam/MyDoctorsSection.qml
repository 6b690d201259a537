pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import Zivazivu.Features.CareTeam
import Zivazivu.Features.MedicalHistory
import Zivazivu.L10n
import Zivazivu.Theme
import Zivazivu.Widgets

// The record page's doctors: the active person's care contacts, adding one,
// and the way to the whole address book (`openAll`).
Column {
    id: root

    // Made when first opened.
    property CareContactSheet form: null

    signal openAll

    function add(): void {
        if (!root.form) {
            root.form = formSheet.createObject(root) as CareContactSheet;
            root.form.saved.connect(() => section.load());
        }
        root.form.openFor(undefined, section.preselected);
    }

    spacing: 10
    Component.onCompleted: section.load()

    MyDoctorsSectionState {
        id: section
    }

    Component {
        id: formSheet

        CareContactSheet {}
    }

    RecordSection {
        width: root.width
        title: L10n.t.rsMedici
        count: section.count === "" ? undefined : section.count
        actionLabel: L10n.t.mdsToataAgenda
        actionable: true
        onAction: root.openAll()

        RecordEmpty {
            width: root.width
            visible: section.content === "error"
            text: L10n.t.mdsNuAmPututIncarcaMedicii
            actionLabel: L10n.t.retry
            actionable: true
            onAction: section.load()
        }

        RecordCard {
            width: root.width
            visible: section.content === "loading"
            padding: 16

            KitBusyIndicator {
                anchors.horizontalCenter: parent.horizontalCenter
                running: section.content === "loading"
            }
        }

        RecordEmpty {
            width: root.width
            visible: section.content === "empty"
            text: section.emptyText
            actionLabel: L10n.t.ctsAdaugaUnMedic
            actionable: true
            onAction: root.add()
        }

        Column {
            width: root.width
            spacing: 8

            Repeater {
                model: section.content === "contacts" ? section.contacts : []

                CareContactCard {
                    id: card

                    required property var modelData

                    width: root.width
                    contact: card.modelData
                    actionable: true
                    onEditRequested: root.openAll()
                }
            }
        }
    }
}
