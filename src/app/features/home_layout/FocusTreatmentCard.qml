import QtQuick
import Zivazivu.Features.HomeLayout
import Zivazivu.L10n
import Zivazivu.Theme

// The dark card of today's treatment around its dose list.
Rectangle {
    id: root

    required property DoseChecklistState doses

    signal navigate(string route)

    implicitHeight: column.implicitHeight + 40
    radius: 24
    gradient: Gradient {
        GradientStop { position: 0; color: HomePalette.treatmentStart }
        GradientStop { position: 1; color: HomePalette.treatmentEnd }
    }

    TapHandler {
        onTapped: root.navigate("/medications")
    }

    Column {
        id: column

        x: 20
        y: 20
        width: parent.width - 40
        spacing: 12

        GlyphLabel {
            text: L10n.t.fcTratamentulTau
            glyph: Glyphs.chevronRight
            glyphAfter: true
            font: MText.adjust(MText.small, 12, 600)
            color: HomePalette.treatmentAccent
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

        Flow {
            width: parent.width
            spacing: 8

            GhostButton {
                text: L10n.t.qasMedicament
                glyph: Glyphs.pill
                onClicked: root.navigate("/medications")
            }

            GhostButton {
                text: L10n.t.qasSimptom
                glyph: Glyphs.bandage
                onClicked: root.navigate("/symptoms")
            }

            GhostButton {
                text: L10n.t.qasDocument
                glyph: Glyphs.fileText
                onClicked: root.navigate("/documents")
            }
        }
    }
}
