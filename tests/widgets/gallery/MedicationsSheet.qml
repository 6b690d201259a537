import QtQuick
import Zivazivu.Features.Medications
import Zivazivu.Theme

// The medicine boxes and their rows, chips and tags.
GalleryPage {
    id: page

    readonly property var syrup: ({
            id: 1103,
            name: "Paracetamol sirop",
            shortName: "Paracetamol sirop",
            strength: "120 mg/5 ml",
            footnote: "suspensie orală",
            palette: {
                primary: "#F59E0B",
                secondary: "#FCD34D",
                ink: "#B45309",
                tint: "#21F59E0B"
            },
            purpose: "febră",
            doseText: "5 ml",
            frequencyText: "de 3 ori pe zi",
            scheduleLine: "5 ml · de 3 ori pe zi",
            hasSchedule: true,
            active: true,
            takenLine: "1 din 3 luate azi",
            allTaken: false
        })
    readonly property var stopped: ({
            id: 1006,
            name: "Ibuprofen",
            shortName: "Ibuprofen",
            strength: "400 mg",
            footnote: "comprimat filmat",
            palette: {
                primary: "#7C3AED",
                secondary: "#A78BFA",
                ink: "#5B21B6",
                tint: "#217C3AED"
            },
            purpose: "durere de genunchi",
            doseText: "1 comprimat",
            frequencyText: "la nevoie",
            scheduleLine: "Încheiat · 1 comprimat",
            hasSchedule: true,
            active: false,
            takenLine: "",
            allTaken: false
        })

    Column {
        width: parent.width
        spacing: 14

        Row {
            spacing: 16

            MedBox {
                size: 150
                name: "Levotiroxină"
                strength: "75 mcg"
                footnote: "comprimat"
                boxPalette: page.stopped.palette
            }

            MedBox {
                size: 118
                name: page.syrup.shortName
                strength: page.syrup.strength
                footnote: page.syrup.footnote
                boxPalette: page.syrup.palette
            }

            MedBox {
                size: 72
                name: "Vitamine prenatale"
                footnote: "capsule moi"
            }

            PurposeTag {
                label: page.syrup.purpose
                pillPalette: page.syrup.palette
            }
        }

        MedRow {
            width: 560
            med: page.syrup
        }

        MedRow {
            width: 560
            med: page.stopped
            ended: true
        }

        Row {
            spacing: 8

            DoseChip {
                label: "Doza 1"
                taken: true
            }

            DoseChip {
                label: "Doza 2"
            }

            DoseChip {
                label: "Luat azi"
                active: false
            }

            InfoChip {
                glyph: Glyphs.circleAlert
                label: "Adăugat manual"
            }
        }

        ColorSwatches {
            width: 400
            swatches: [page.syrup.palette, page.stopped.palette]
            selectedIndex: 0
        }

        EmptyMeds {
            width: 560
            message: "Nicio cutie încă."
            actionLabel: "Scanează cutia"
        }
    }
}
