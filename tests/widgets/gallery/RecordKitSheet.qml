import QtQuick
import Zivazivu.Features.MedicalHistory
import Zivazivu.Theme
import Zivazivu.Widgets

GalleryPage {
    Row {
        anchors.fill: parent
        spacing: 24

        Column {
            id: left

            width: 460
            spacing: 18

            RecordSection {
                width: parent.width
                title: "Afecțiuni"
                count: 3
                actionLabel: "Vezi tot"
                actionable: true

                RecordCard {
                    width: parent.width
                    height: 190
                    horizontalPadding: 18

                    Column {
                        width: parent.width

                        RecordRow {
                            width: parent.width
                            title: "Hipotiroidism"
                            subtitle: "din 2021 · cronică"
                            leading: Component {
                                LabReportMark {
                                    initial: "H"
                                    size: 30
                                }
                            }
                            trailing: Component {
                                RecordTag {
                                    text: "Cronică"
                                }
                            }
                        }
                        RecordRow {
                            width: parent.width
                            title: "Pneumonie cu un nume foarte lung care nu încape pe un singur rând"
                            subtitle: "vindecată în noiembrie 2025"
                            muted: true
                        }
                        RecordRow {
                            width: parent.width
                            title: "Migrenă"
                            last: true
                            trailing: Component {
                                RecordTagChip {
                                    text: "Activă"
                                    tint: "#16A34A"
                                }
                            }
                        }
                    }
                }
            }

            RecordSection {
                width: parent.width
                title: "Vaccinări"
                actionLabel: "Ascuns fără acțiune"

                RecordEmpty {
                    width: parent.width
                    text: "Nicio vaccinare înregistrată."
                    actionLabel: "Adaugă"
                    actionable: true
                }
            }

            RecordEmpty {
                width: parent.width
                text: "Fără date deocamdată; doar textul, fără acțiune."
            }

            RecordChips {
                width: parent.width
                labels: ["30 de zile", "90 de zile", "6 luni", "1 an"]
                selectedIndex: 3
            }

            RecordChips {
                width: parent.width
                labels: ["Nimic ales", "Tensiune", "Puls"]
            }

            Rectangle {
                width: parent.width
                implicitHeight: 90
                radius: 18
                color: RecordPalette.accent(false)

                Row {
                    anchors.centerIn: parent
                    spacing: 40

                    RecordStat {
                        value: "12"
                        label: "simptome"
                    }
                    RecordStat {
                        value: ClinicalFormat.fmtSigned(-1.5)
                        label: "kg în 30 de zile"
                    }
                    RecordStat {
                        value: ClinicalFormat.fmtNum(72.46)
                        label: "bpm"
                    }
                }
            }
        }

        Column {
            id: right

            width: parent.width - left.width - 24
            spacing: 16

            RecordSectionLabel {
                text: "Butoane"
            }

            Flow {
                width: parent.width
                spacing: 12

                RecordPrimaryButton {
                    label: "Adaugă alergie"
                }
                RecordPrimaryButton {
                    label: "Inactiv"
                    actionable: false
                }
                RecordPrimaryButton {
                    label: "Se salvează"
                    busy: true
                }
            }

            RecordPrimaryButton {
                width: parent.width
                label: "Salvează pe toată lățimea"
                expand: true
            }

            Flow {
                width: parent.width
                spacing: 12

                RecordAction {
                    label: "Vezi toate analizele"
                    chevron: true
                }
                RecordAction {
                    label: "Fără săgeată"
                }
                RecordTag {
                    text: "Extern"
                }
                RecordTagChip {
                    text: "Severă"
                    tint: "#DC2626"
                }
            }

            RecordSectionLabel {
                text: "Mărci de buletin"
            }

            Row {
                spacing: 12

                LabReportMark {
                    initial: "H"
                    size: 48
                }
                LabReportMark {
                    size: 48
                }
                LabReportMark {
                    initial: "👍🏽"
                    size: 48
                }
                Rectangle {
                    width: 120
                    height: 48
                    radius: 12
                    color: KitPalette.shadow

                    Row {
                        anchors.centerIn: parent
                        spacing: 8

                        LabReportMark {
                            initial: "É"
                            inverse: true
                        }
                        LabReportMark {
                            inverse: true
                        }
                    }
                }
            }

            RecordSectionLabel {
                text: "Câmp de formular"
            }

            RecordInput {
                width: parent.width
                hint: "Substanța, de exemplu penicilină"
            }

            RecordText {
                role: RecordText.Title
                text: "Titlu · " + ClinicalFormat.fmtLab(0.1234) + " " + ClinicalFormat.fmtLabUnit("10^3/uL")
            }
            RecordText {
                role: RecordText.Secondary
                text: "Secundar"
            }
            RecordText {
                role: RecordText.Faint
                text: "Discret"
            }

            RecordEmptyCard {
                width: parent.width
                icon: Glyphs.flask
                title: "Nicio analiză"
                bodyText: "Adaugă rezultatele de la laborator ca să le urmărești în timp."
                actionLabel: "Adaugă analize"
                actionable: true
            }
        }
    }
}
