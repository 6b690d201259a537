import QtQuick
import Zivazivu.Features.HomeLayout
import Zivazivu.L10n
import Zivazivu.Theme

// The dark card of today's treatment around its dose list; a press
// anywhere outside its controls opens the medications.
FocusFrame {
    id: root

    required property DoseChecklistState doses

    signal navigate(string route)

    base: HomePalette.treatmentStart
    deep: HomePalette.treatmentDeep
    accent: HomePalette.treatmentAccent
    art: "treatment"
    Accessible.name: L10n.t.h2TodaysTreatment
    onTapped: root.navigate("/medications")

    FocusCaption {
        text: L10n.t.fcTratamentulTau
    }

    Text {
        width: parent.width - 86
        text: L10n.t.h2TodaysTreatment
        textFormat: Text.PlainText
        wrapMode: Text.WordWrap
        font: MText.adjust(MText.title, 24, 800)
        color: HomePalette.ink
    }

    DoseChecklist {
        width: parent.width
        list: root.doses
        accent: HomePalette.treatmentInk
    }

    GhostButtons {
        width: parent.width
        entries: [{
                name: "/medications",
                label: L10n.t.qasMedicament,
                glyph: Glyphs.pill
            }, {
                name: "/symptoms",
                label: L10n.t.qasSimptom,
                glyph: Glyphs.bandage
            }, {
                name: "/documents",
                label: L10n.t.qasDocument,
                glyph: Glyphs.fileText
            }]
        onChosen: route => root.navigate(route)
    }
}
