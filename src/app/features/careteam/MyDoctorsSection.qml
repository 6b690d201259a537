pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import Zivazivu.Features.CareTeam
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

    MSectionHeader {
        width: root.width
        title: section.count === "" ? L10n.t.rsMedici.toUpperCase() : L10n.t.rsMedici.toUpperCase() + "  " + section.count
        actionLabel: L10n.t.mdsToataAgenda
        onAction: root.openAll()
    }

    KitEmptyState {
        width: root.width
        visible: section.content === "error"
        icon: Glyphs.cloudOff
        message: L10n.t.mdsNuAmPututIncarcaMedicii
        actionLabel: L10n.t.retry
        actionable: true
        dense: true
        onAction: section.load()
    }

    MCard {
        width: root.width
        visible: section.content === "loading"

        BusyIndicator {
            anchors.horizontalCenter: parent.horizontalCenter
            running: section.content === "loading"
        }
    }

    KitEmptyState {
        width: root.width
        visible: section.content === "empty"
        icon: Glyphs.shieldCheck
        message: section.emptyText
        actionLabel: L10n.t.ctsAdaugaUnMedic
        actionable: true
        dense: true
        onAction: root.add()
    }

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
