import QtQuick
import QtQuick.Layouts
import Zivazivu.Theme
import Zivazivu.Widgets

GalleryPage {
    ColumnLayout {
        anchors.fill: parent
        spacing: 16

        Flow {
            Layout.fillWidth: true
            spacing: 12

            KitButton {
                label: "Salvează"
            }
            KitButton {
                label: "Inactiv"
                actionable: false
            }
            KitButton {
                label: "Adaugă"
                icon: Glyphs.plus
                variant: KitButtonVariant.Secondary
            }
            KitButton {
                label: "Secundar inactiv"
                variant: KitButtonVariant.Secondary
                actionable: false
            }
            KitButton {
                label: "Text"
                variant: KitButtonVariant.Text
            }
            KitButton {
                label: "Dezactivat"
                variant: KitButtonVariant.Disabled
            }
            KitScreenActionButton {
                label: "Începe conversația"
            }
        }

        Flow {
            Layout.fillWidth: true
            spacing: 8

            KitPill {
                label: "Normal"
            }
            KitPill {
                label: "Selectat"
                pillState: KitPillState.Selected
            }
            KitPill {
                label: "Indisponibil"
                pillState: KitPillState.Unavailable
            }
            KitPill {
                label: "Nuanțat"
                pillState: KitPillState.Selected
                tint: "#16A34A"
            }
            KitPill {
                label: "Mic"
                dense: true
            }
            KitIconTile {
                icon: Glyphs.folder
                size: 40
            }
            KitIconTile {
                label: "A+"
                color: "#DC2626"
                size: 40
            }
        }

        RowLayout {
            Layout.fillWidth: true
            spacing: 16

            KitStatWidget {
                Layout.preferredWidth: 176
                Layout.preferredHeight: 118
                icon: Glyphs.folder
                label: "Documente"
                value: "24"
                caption: "în ultimele 30 de zile"
            }
            KitStatWidget {
                Layout.preferredWidth: 176
                Layout.preferredHeight: 118
                icon: Glyphs.watch
                label: "Rapoarte"
                value: "3"
                caption: "generate"
                emphasized: true
            }
            KitStatWidget {
                Layout.preferredWidth: 176
                Layout.preferredHeight: 118
                icon: Glyphs.pencil
                label: "Fără valoare"
                caption: "încă nimic"
            }
            KitLoadingBlock {
                Layout.fillWidth: true
                Layout.preferredHeight: 96
            }
        }

        RowLayout {
            Layout.fillWidth: true
            spacing: 16

            KitPanel {
                Layout.preferredWidth: 460
                title: "Medicamente"
                trailing: KitButton {
                    label: "Toate"
                    variant: KitButtonVariant.Text
                }

                Column {
                    width: parent.width

                    KitListRow {
                        width: parent.width
                        icon: Glyphs.pencil
                        title: "Paracetamol 500 mg"
                        subtitle: "De 3 ori pe zi, după masă"
                        pillLabel: "Activ"
                        pillState: KitPillState.Selected
                        divider: true
                    }
                    KitListRow {
                        width: parent.width
                        icon: Glyphs.watch
                        color: "#DC2626"
                        title: "Un titlu foarte lung care nu încape pe un singur rând în panou"
                        subtitle: "Oprit"
                        pillLabel: "Pauză"
                    }
                }
            }

            ColumnLayout {
                Layout.fillWidth: true

                KitEmptyState {
                    Layout.fillWidth: true
                    message: "Nu ai încă documente. Adaugă primul document."
                    actionLabel: "Adaugă document"
                    actionable: true
                }
                KitEmptyState {
                    Layout.fillWidth: true
                    dense: true
                    message: "Nimic aici"
                    actionLabel: "Fără acțiune"
                }
            }
        }
    }
}
