pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import Zivazivu.Features.CareTeam
import Zivazivu.Features.MedicalHistory
import Zivazivu.L10n
import Zivazivu.Theme
import Zivazivu.Widgets

// The route "/care-team": the account's address book of doctors and places
// by kind, narrowed to one person or not, with adding, editing and deleting.
Item {
    id: root

    // Made when first opened.
    property CareContactSheet form: null
    property var deleting: null

    function edit(contact: var): void {
        if (!root.form) {
            root.form = formSheet.createObject(root) as CareContactSheet;
            root.form.saved.connect(() => team.load());
        }
        root.form.openFor(contact, team.preselected);
    }

    function askDelete(view: var): void {
        root.deleting = view;
        confirm.made().ask(L10n.t.ctsStergiP1(view.name), L10n.t.ctsDispareDinAgendaFamilieiSi);
    }

    Component.onCompleted: firstLoad.start()

    CareTeamScreenState {
        id: team

        onAddRequested: root.edit(undefined)
    }

    // Once the screen is laid out.
    Timer {
        id: firstLoad

        interval: 0
        onTriggered: team.start()
    }

    Component {
        id: formSheet

        CareContactSheet {}
    }

    OnDemandPopup {
        id: confirm

        parentItem: root
        popup: KitConfirmDialog {
            confirmLabel: L10n.t.delete
            destructive: true
            onDecided: confirmed => {
                if (confirmed)
                    team.remove(root.deleting.id);
            }
        }
    }

    HealthScreenScaffold {
        anchors.fill: parent
        title: L10n.t.ctsMediciiFamiliei
        kind: SectionKind.Doctors
        addable: true
        addLabel: L10n.t.ctsAdaugaUnMedic
        refreshable: true
        refreshing: team.loading
        onAdd: root.edit(undefined)
        onRefresh: team.load()

        MCard {
            width: parent ? parent.width : 0

            Item {
                width: parent.width
                implicitHeight: Math.max(intro.implicitHeight, 84)

                Column {
                    id: intro

                    width: parent.width - 100
                    spacing: 6

                    Text {
                        width: parent.width
                        text: L10n.t.ctsMediciiCareVaIngrijesc
                        textFormat: Text.PlainText
                        wrapMode: Text.WordWrap
                        color: MTokens.textPrimary
                        font: MText.adjust(MText.body, 16, 700)
                    }

                    Text {
                        width: parent.width
                        text: L10n.t.ctsTreciOSinguraDataMedicul
                        textFormat: Text.PlainText
                        wrapMode: Text.WordWrap
                        color: MTokens.textSecondary
                        font: MText.small
                    }
                }

                Image {
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    width: 84
                    height: 84
                    source: "qrc:/Zivazivu/Features/CareTeam/assets/report/doctors.png"
                    fillMode: Image.PreserveAspectFit
                    asynchronous: true
                }
            }
        }

        PeopleFilter {
            width: parent ? parent.width : 0
            visible: team.showFilter
            people: team.people
            selectedId: team.selectedId
            onChosen: id => team.choosePerson(id)
        }

        Column {
            width: parent ? parent.width : 0
            spacing: 10

            EmptyCard {
                width: parent.width
                visible: team.content === "error"
                icon: Glyphs.cloudOff
                message: L10n.t.ctsNuAmPututIncarcaAgenda
            }

            KitBusyIndicator {
                anchors.horizontalCenter: parent.horizontalCenter
                visible: team.content === "loading"
                running: visible
            }

            RecordEmptyCard {
                width: parent.width
                visible: team.content === "empty"
                icon: Glyphs.shieldCheck
                title: L10n.t.ctsNiciunMedicTrecutInca
                bodyText: L10n.t.ctsAdaugaMediculDeFamiliePediatrul
                actionLabel: L10n.t.ctsAdaugaPrimulMedic
                actionable: true
                onAction: root.edit(undefined)
            }

            EmptyCard {
                width: parent.width
                visible: team.content === "nobody"
                icon: Glyphs.userSearch
                message: L10n.t.ctsNimeniDinAgendaNuE
            }

            Repeater {
                model: team.content === "groups" ? team.groups : []

                Column {
                    id: group

                    required property var modelData

                    width: parent.width
                    spacing: 8
                    bottomPadding: 8

                    RecordSectionLabel {
                        text: group.modelData.label
                    }

                    Repeater {
                        model: group.modelData.contacts

                        CareContactCard {
                            id: card

                            required property var modelData

                            width: group.width
                            contact: card.modelData
                            actionable: true
                            deletable: true
                            showPeople: true
                            onEditRequested: root.edit(card.modelData.contact)
                            onDeleteRequested: root.askDelete(card.modelData)
                        }
                    }
                }
            }
        }
    }
}
