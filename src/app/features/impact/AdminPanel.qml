pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import Zivazivu.Features.Impact
import Zivazivu.L10n
import Zivazivu.Theme
import Zivazivu.Widgets

// The managers' editors of the public ledger; `published` follows every
// saved write. Each opening makes its editor anew, empty, and drops it once
// closed: what was published is never there to be published again.
Column {
    id: root

    property AdminEditor openEditor: null

    signal published

    function show(editor: Component): void {
        root.openEditor = editor.createObject(root) as AdminEditor;
        root.openEditor.open();
    }

    spacing: 10
    Component.onCompleted: admin.refresh()

    AdminPanelState {
        id: admin

        onPublished: root.published()
        onWritten: ok => {
            if (ok && root.openEditor)
                root.openEditor.close();
        }
    }

    FormCaption {
        caption: L10n.t.ipAdministrare
    }

    Repeater {
        model: [
            {title: L10n.t.ipRandNouInRegistru, subtitle: L10n.t.ipCostCuFacturaViramentVenit, icon: Glyphs.receipt, color: ImpactPalette.entry, editor: entryEditor},
            {title: L10n.t.ipOrganizatiePartenera, subtitle: L10n.t.ipAcreditarePondereSite, icon: Glyphs.building, color: ImpactPalette.charity, editor: orgEditor},
            {title: L10n.t.ipCotaCaritabila, subtitle: L10n.t.ipProcentDinVenitCuJustificare, icon: Glyphs.percent, color: KitPalette.brandViolet, editor: policyEditor},
            {title: L10n.t.ipContPentruDonatii, subtitle: L10n.t.ipIbanAfisatDonatorilor, icon: Glyphs.landmark, color: ImpactPalette.bank, editor: bankEditor}
        ]

        ItemDelegate {
            id: row

            required property var modelData
            required property int index

            objectName: "adminRow" + row.index
            width: root.width
            Accessible.name: row.modelData.title
            onClicked: root.show(row.modelData.editor)
            background: RowHighlight {
                control: row
            }

            contentItem: Row {
                spacing: 12

                MIconBadge {
                    icon: row.modelData.icon
                    color: row.modelData.color
                    size: 34
                }

                Column {
                    width: row.availableWidth - 46

                    Text {
                        width: parent.width
                        text: row.modelData.title
                        textFormat: Text.PlainText
                        color: MTokens.textPrimary
                        font: MText.adjust(MText.body, 14, 600)
                    }

                    Text {
                        width: parent.width
                        text: row.modelData.subtitle
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        color: MTokens.textTertiary
                        font: MText.small
                    }
                }
            }
        }
    }

    Text {
        width: root.width
        text: admin.notice !== "" ? admin.notice : L10n.t.ipVizibilDoarPentruAdministratoriTot
        textFormat: Text.PlainText
        wrapMode: Text.WordWrap
        color: MTokens.textTertiary
        font: MText.small
    }

    Component {
        id: entryEditor

        AdminEditor {
            id: entrySheet

            property string kind: "cost_service"
            property string category: ""
            property int organization: 0
            readonly property bool transfer: entrySheet.kind === "disbursement"

            title: L10n.t.ipRandNouInRegistru
            subtitle: L10n.t.ipAparePublicInSecundaIn
            busy: admin.busy
            onSubmit: admin.addEntry(entrySheet.kind, entrySheet.category, entrySheet.organization, amount.text, vendor.text, description.text, proof.text)

            AdminPicker {
                objectName: "adminKind"
                width: parent.width
                label: L10n.t.ipTip
                model: admin.kinds
                initial: entrySheet.kind
                onChosen: key => {
                    entrySheet.kind = key;
                    entrySheet.category = "";
                }
            }

            AdminPicker {
                width: parent.width
                visible: admin.isCostKind(entrySheet.kind)
                label: L10n.t.ipRubrica
                model: admin.costCategories(entrySheet.kind)
                prompt: entrySheet.category === "" ? L10n.t.recPick : ""
                onChosen: key => entrySheet.category = key
            }

            AdminPicker {
                width: parent.width
                visible: entrySheet.transfer
                label: L10n.t.ipOrganizatie
                model: admin.organizations
                prompt: entrySheet.organization === 0 ? L10n.t.recPick : ""
                onChosen: key => entrySheet.organization = key
            }

            KitTextField {
                id: amount

                objectName: "adminAmount"
                width: parent.width
                placeholderText: L10n.t.ipSumaEx4200
                inputMethodHints: Qt.ImhFormattedNumbersOnly
            }

            KitTextField {
                id: vendor

                width: parent.width
                visible: admin.isCostKind(entrySheet.kind)
                placeholderText: L10n.t.ipFirmaAparePublic
            }

            KitTextField {
                id: description

                width: parent.width
                placeholderText: L10n.t.ipDescriereInterna
            }

            KitTextField {
                id: proof

                width: parent.width
                placeholderText: entrySheet.transfer ? L10n.t.ipLinkOrdinDePlataPublic : L10n.t.ipLinkFacturaPublic
            }
        }
    }

    Component {
        id: orgEditor

        AdminEditor {
            id: orgSheet

            property string category: "ngo"

            title: L10n.t.ipOrganizatiePartenera
            subtitle: L10n.t.ipDoarOrganizatiiAcreditateCuDate
            busy: admin.busy
            onSubmit: admin.addOrganization(orgName.text, orgSheet.category, registration.text, site.text, publicText.text, accreditation.text, weight.text)

            KitTextField {
                id: orgName

                width: parent.width
                placeholderText: L10n.t.name
            }

            AdminPicker {
                objectName: "adminCategory"
                width: parent.width
                label: L10n.t.recAllergyCategory
                model: admin.categories
                initial: orgSheet.category
                onChosen: key => orgSheet.category = key
            }

            KitTextField {
                id: registration

                width: parent.width
                placeholderText: L10n.t.ipCuiNrRegistru
            }

            KitTextField {
                id: site

                width: parent.width
                placeholderText: L10n.t.ipSite
            }

            AdminTextArea {
                id: publicText

                objectName: "adminPublicText"
                width: parent.width
                placeholderText: L10n.t.ipDescrierePublica
            }

            AdminTextArea {
                id: accreditation

                width: parent.width
                placeholderText: L10n.t.ipAcreditareDeCeAvemIncredere
            }

            KitTextField {
                id: weight

                width: parent.width
                text: "1"
                placeholderText: L10n.t.ipPondereInImpartire1Egal
                inputMethodHints: Qt.ImhDigitsOnly
            }
        }
    }

    Component {
        id: policyEditor

        AdminEditor {
            id: policySheet

            title: L10n.t.ipCotaCaritabila
            subtitle: L10n.t.ipProcentulDinVenitCareMerge
            busy: admin.busy
            onSubmit: admin.setPolicy(percent.text, justification.text)

            KitTextField {
                id: percent

                width: parent.width
                placeholderText: L10n.t.ipProcent0100
                inputMethodHints: Qt.ImhDigitsOnly
            }

            AdminTextArea {
                id: justification

                width: parent.width
                placeholderText: L10n.t.ipJustificarePublica
            }
        }
    }

    Component {
        id: bankEditor

        AdminEditor {
            id: bankSheet

            title: L10n.t.ipContPentruDonatii
            subtitle: L10n.t.ipAfisatDonatorilorCareAlegTransferul
            busy: admin.busy
            onSubmit: admin.setBankTransfer(beneficiary.text, iban.text, bank.text, bankNote.text)

            KitTextField {
                id: beneficiary

                width: parent.width
                placeholderText: L10n.t.ipBeneficiar
            }

            KitTextField {
                id: iban

                width: parent.width
                placeholderText: admin.ibanLabel
            }

            KitTextField {
                id: bank

                width: parent.width
                placeholderText: L10n.t.ipBanca
            }

            KitTextField {
                id: bankNote

                width: parent.width
                placeholderText: L10n.t.ipNotaPentruDonatori
            }
        }
    }
}
