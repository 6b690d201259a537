pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import Zivazivu.Features.Impact
import Zivazivu.L10n
import Zivazivu.Theme
import Zivazivu.Widgets

// The managers' editors of the public ledger; `published` follows every
// saved write.
Column {
    id: root

    property AdminEditor openEditor: null

    signal published

    function show(editor: AdminEditor): void {
        root.openEditor = editor;
        editor.open();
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
        text: L10n.t.ipAdministrare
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

            width: root.width
            Accessible.name: row.modelData.title
            onClicked: root.show(row.modelData.editor)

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

    AdminEditor {
        id: entryEditor

        property string kind: "cost_service"
        property string category: ""
        property int organization: 0
        readonly property bool transfer: entryEditor.kind === "disbursement"

        title: L10n.t.ipRandNouInRegistru
        subtitle: L10n.t.ipAparePublicInSecundaIn
        busy: admin.busy
        onSubmit: admin.addEntry(entryEditor.kind, entryEditor.category, entryEditor.organization, amount.text, vendor.text, description.text, proof.text)

        KitComboBox {
            width: parent.width
            textRole: "label"
            valueRole: "key"
            model: admin.kinds
            Accessible.name: L10n.t.ipTip
            Component.onCompleted: currentIndex = indexOfValue(entryEditor.kind)
            onActivated: {
                entryEditor.kind = currentValue;
                entryEditor.category = "";
            }
        }

        KitComboBox {
            width: parent.width
            visible: admin.isCostKind(entryEditor.kind)
            textRole: "label"
            valueRole: "key"
            model: admin.costCategories(entryEditor.kind)
            displayText: entryEditor.category === "" ? L10n.t.ipRubrica + ": " + L10n.t.recPick : currentText
            Accessible.name: L10n.t.ipRubrica
            onActivated: entryEditor.category = currentValue
        }

        KitComboBox {
            width: parent.width
            visible: entryEditor.transfer
            textRole: "label"
            valueRole: "key"
            model: admin.organizations
            displayText: entryEditor.organization === 0 ? L10n.t.ipOrganizatie + ": " + L10n.t.recPick : currentText
            Accessible.name: L10n.t.ipOrganizatie
            onActivated: entryEditor.organization = currentValue
        }

        TextField {
            id: amount

            width: parent.width
            placeholderText: L10n.t.ipSumaEx4200
            inputMethodHints: Qt.ImhFormattedNumbersOnly
        }

        TextField {
            id: vendor

            width: parent.width
            visible: admin.isCostKind(entryEditor.kind)
            placeholderText: L10n.t.ipFirmaAparePublic
        }

        TextField {
            id: description

            width: parent.width
            placeholderText: L10n.t.ipDescriereInterna
        }

        TextField {
            id: proof

            width: parent.width
            placeholderText: entryEditor.transfer ? L10n.t.ipLinkOrdinDePlataPublic : L10n.t.ipLinkFacturaPublic
        }
    }

    AdminEditor {
        id: orgEditor

        property string category: "ngo"

        title: L10n.t.ipOrganizatiePartenera
        subtitle: L10n.t.ipDoarOrganizatiiAcreditateCuDate
        busy: admin.busy
        onSubmit: admin.addOrganization(orgName.text, orgEditor.category, registration.text, site.text, publicText.text, accreditation.text, weight.text)

        TextField {
            id: orgName

            width: parent.width
            placeholderText: L10n.t.name
        }

        KitComboBox {
            width: parent.width
            textRole: "label"
            valueRole: "key"
            model: admin.categories
            Accessible.name: L10n.t.recAllergyCategory
            onActivated: orgEditor.category = currentValue
        }

        TextField {
            id: registration

            width: parent.width
            placeholderText: L10n.t.ipCuiNrRegistru
        }

        TextField {
            id: site

            width: parent.width
            placeholderText: L10n.t.ipSite
        }

        TextField {
            id: publicText

            width: parent.width
            placeholderText: L10n.t.ipDescrierePublica
        }

        TextField {
            id: accreditation

            width: parent.width
            placeholderText: L10n.t.ipAcreditareDeCeAvemIncredere
        }

        TextField {
            id: weight

            width: parent.width
            text: "1"
            placeholderText: L10n.t.ipPondereInImpartire1Egal
            inputMethodHints: Qt.ImhDigitsOnly
        }
    }

    AdminEditor {
        id: policyEditor

        title: L10n.t.ipCotaCaritabila
        subtitle: L10n.t.ipProcentulDinVenitCareMerge
        busy: admin.busy
        onSubmit: admin.setPolicy(percent.text, justification.text)

        TextField {
            id: percent

            width: parent.width
            placeholderText: L10n.t.ipProcent0100
            inputMethodHints: Qt.ImhDigitsOnly
        }

        TextField {
            id: justification

            width: parent.width
            placeholderText: L10n.t.ipJustificarePublica
        }
    }

    AdminEditor {
        id: bankEditor

        title: L10n.t.ipContPentruDonatii
        subtitle: L10n.t.ipAfisatDonatorilorCareAlegTransferul
        busy: admin.busy
        onSubmit: admin.setBankTransfer(beneficiary.text, iban.text, bank.text, bankNote.text)

        TextField {
            id: beneficiary

            width: parent.width
            placeholderText: L10n.t.ipBeneficiar
        }

        TextField {
            id: iban

            width: parent.width
            placeholderText: admin.ibanLabel
        }

        TextField {
            id: bank

            width: parent.width
            placeholderText: L10n.t.ipBanca
        }

        TextField {
            id: bankNote

            width: parent.width
            placeholderText: L10n.t.ipNotaPentruDonatori
        }
    }
}
