pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import Zivazivu.Features.FamilyHistory
import Zivazivu.Features.MedicalHistory
import Zivazivu.State
import Zivazivu.L10n
import Zivazivu.Theme
import Zivazivu.Widgets

// The family history of the person concerned: the conditions of the
// account's people linked as parents and grandparents, by name only, or
// the way to link them.
RecordSection {
    id: root

    function edit(): void {
        if (history.personId() < 0)
            return;
        parents.open({
            title: history.dialogTitle,
            pairs: history.currentParents(),
            personId: history.personId()
        });
    }

    title: L10n.t.fhsAntecedenteInFamilie
    count: history.count > 0 ? history.count : undefined
    actionLabel: history.linked ? L10n.t.fhsParinti : ""
    actionable: history.linked
    onAction: root.edit()
    Component.onCompleted: history.load()

    FamilyHistorySectionState {
        id: history
    }

    OnDemandPopup {
        id: parents

        parentItem: root
        popup: FamilyParentsSheet {
            onChosen: pairs => history.saveParents(pairs)
            // The person chooser is a root route; Back returns to the record.
            onAddPerson: RootNavigator.push("/family")
        }
    }

    Column {
        width: parent.width
        spacing: 0

        RecordEmpty {
            visible: history.shown === "failed"
            width: parent.width
            text: L10n.t.fhsNuAmPututIncarcaAntecedentele
            actionLabel: L10n.t.retry
            actionable: true
            onAction: history.load()
        }

        RecordCard {
            visible: history.shown === "loading"
            width: parent.width

            Item {
                width: parent.width
                height: 44

                KitBusyIndicator {
                    anchors.centerIn: parent
                    width: 20
                    height: 20
                    running: parent.visible
                }
            }
        }

        RecordCard {
            visible: history.shown === "conditions" || history.shown === "relatives"
            width: parent.width
            horizontalPadding: 14

            Column {
                width: parent.width

                Repeater {
                    model: history.shown === "conditions" || history.shown === "relatives" ? history.rows : []

                    delegate: RecordRow {
                        id: row

                        required property var modelData
                        required property int index

                        width: parent.width
                        title: row.modelData.title
                        subtitle: row.modelData.subtitle
                        muted: row.modelData.muted
                        last: row.index === history.rows.length - 1
                        trailing: row.modelData.tag !== "" ? tagComponent : null

                        Component {
                            id: tagComponent

                            RecordTag {
                                text: row.modelData.tag
                            }
                        }
                    }
                }
            }
        }

        RecordCard {
            visible: history.shown === "suggestion"
            width: parent.width
            padding: 16

            Column {
                width: parent.width
                spacing: 10

                Text {
                    width: parent.width
                    text: history.question
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    font.pixelSize: 15
                    font.weight: Font.Bold
                    color: MTokens.textPrimary
                }

                Text {
                    width: parent.width
                    text: L10n.t.fhsBolileLorVorApareaAici
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    font.pixelSize: 13
                    color: MTokens.textSecondary
                }

                Row {
                    spacing: 8

                    AppButton {
                        objectName: "accept"
                        text: L10n.t.fhsDaAsaE
                        highlighted: true
                        onClicked: history.acceptSuggestion()
                    }

                    AppButton {
                        text: L10n.t.fhsAlegAltfel
                        flat: true
                        onClicked: root.edit()
                    }
                }
            }
        }

        RecordEmpty {
            visible: history.shown === "empty"
            width: parent.width
            text: L10n.t.fhsAlegeParintiiDinContSi
            actionLabel: L10n.t.fhsAlegeParintii
            actionable: true
            onAction: root.edit()
        }
    }
}
