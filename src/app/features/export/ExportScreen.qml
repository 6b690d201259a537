pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zivazivu.Features.Export
import Zivazivu.L10n
import Zivazivu.Theme
import Zivazivu.Widgets

// The record taken out as an International Patient Summary (PDF or FHIR
// JSON), the emergency card, the import of a received record, and the
// time-limited links a doctor opens in a browser.
Item {
    id: root

    property var revoking: null
    readonly property bool idle: exporter.busyKey === ""

    Component.onCompleted: exporter.load()

    ExportScreenState {
        id: exporter

        onLinkReady: link => linkDialog.open({
                url: link.url,
                validity: link.validity
            })
    }

    ExportPages {
        id: pages
    }

    OnDemandPopup {
        id: shareDialog

        parentItem: root
        popup: ShareDialog {
            onChosen: (days, label) => exporter.createLink(days, label)
        }
    }

    OnDemandPopup {
        id: linkDialog

        parentItem: root
        popup: LinkDialog {
            onCopyRequested: url => exporter.copy(url)
            onClosed: exporter.linkDialogClosed()
        }
    }

    OnDemandPopup {
        id: revokeDialog

        parentItem: root
        popup: ExportDialog {
            id: confirm

            title: L10n.t.slcRetragiAccesul
            onAccepted: exporter.revoke(root.revoking.id)

            Text {
                width: confirm.bodyWidth
                text: root.revoking ? root.revoking.confirmText : ""
                textFormat: Text.PlainText
                wrapMode: Text.WordWrap
                color: MTokens.textPrimary
                font: MText.body
            }

            footer: DialogButtonBox {
                background: Item {}
                AppButton {
                    text: L10n.t.commonAnuleaza
                    onClicked: confirm.reject()
                }

                AppButton {
                    objectName: "revoke-confirm"
                    text: L10n.t.slcRetrage
                    highlighted: true
                    danger: true
                    onClicked: confirm.accept()
                }
            }
        }
    }

    HealthScreenScaffold {
        anchors.fill: parent
        title: L10n.t.mhpExportaDosarul

        Column {
            objectName: "export-list"
            width: 320
            spacing: 12

            Text {
                width: parent.width
                text: L10n.t.esDosarulTauInFormatulInternational
                textFormat: Text.PlainText
                wrapMode: Text.WordWrap
                color: MTokens.textPrimary
                font: MText.adjust(MText.body, 16, 700)
            }

            Text {
                width: parent.width
                text: L10n.t.esSumarulCuprindeAlergiileMedicatiaProblemele
                textFormat: Text.PlainText
                wrapMode: Text.WordWrap
                color: MTokens.textSecondary
                font: MText.body
            }

            ExportActionCard {
                objectName: "export-pdf"
                width: parent.width
                glyph: Glyphs.fileText
                text: L10n.t.esDescarcaPdf
                subtitle: L10n.t.esDeTiparitSauDeTrimis
                enabled: root.idle || exporter.busyKey === "pdf"
                busy: exporter.busyKey === "pdf"
                onClicked: exporter.savePdf()
            }

            ExportActionCard {
                objectName: "export-json"
                width: parent.width
                glyph: Glyphs.fileHeart
                text: L10n.t.esDescarcaFhirJson
                subtitle: L10n.t.esPentruAltaAplicatieSauSpital
                enabled: root.idle || exporter.busyKey === "json"
                busy: exporter.busyKey === "json"
                onClicked: exporter.saveJson()
            }

            ExportActionCard {
                objectName: "export-qr"
                width: parent.width
                glyph: Glyphs.qrCode
                text: L10n.t.esCodQrDeUrgenta
                subtitle: L10n.t.esCardulDeUrgentaGrupaSanguina
                enabled: root.idle
                onClicked: PageStack.pushHosted(root, L10n.t.esCodQrDeUrgenta, pages.emergencyCard, true)
            }

            Text {
                width: parent.width
                topPadding: 12
                text: L10n.t.esImportaUnDosar
                textFormat: Text.PlainText
                color: MTokens.textPrimary
                font: MText.adjust(MText.body, 16, 700)
            }

            ExportActionCard {
                objectName: "import-open"
                width: parent.width
                glyph: Glyphs.inbox
                text: L10n.t.esImportaIpsFhirJson
                subtitle: L10n.t.esUnDosarPrimitDeLa
                onClicked: PageStack.pushHosted(root, L10n.t.esImportaUnDosar, pages.importScreen, false)
            }

            Text {
                width: parent.width
                topPadding: 12
                text: L10n.t.esPartajeazaCuUnMedic
                textFormat: Text.PlainText
                color: MTokens.textPrimary
                font: MText.adjust(MText.body, 16, 700)
            }

            Text {
                width: parent.width
                text: L10n.t.esUnLinkCuTermen7
                textFormat: Text.PlainText
                wrapMode: Text.WordWrap
                color: MTokens.textSecondary
                font: MText.body
            }

            AppButton {
                objectName: "share-create"
                text: L10n.t.esCreeazaLinkPentruMedic
                highlighted: true
                enabled: root.idle
                onClicked: shareDialog.open({})
            }

            Text {
                width: parent.width
                objectName: "share-none"
                visible: exporter.links.length === 0
                text: exporter.linksFailed ? L10n.t.esNuAmReusitIncearcaDin : L10n.t.esNiciunLinkActiv
                textFormat: Text.PlainText
                color: MTokens.textSecondary
                font: MText.small
            }

            Repeater {
                model: exporter.links

                ShareLinkRow {
                    required property var modelData

                    width: parent.width
                    link: modelData
                    revokable: root.idle
                    onCopyRequested: exporter.copy(modelData.url)
                    onRevokeRequested: {
                        root.revoking = modelData;
                        revokeDialog.open({});
                    }
                }
            }
        }
    }
}
