pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import Zivazivu.Features.FamilyHistory
import Zivazivu.Pages.MedicalHistory
import Zivazivu.L10n
import Zivazivu.Theme
import Zivazivu.Widgets

// The record's page: the editors of allergies, vaccinations and older
// diseases, each opened as a page of its own, and the family history.
Item {
    id: root

    // The editors with a section banner bring their own way back.
    function open(title: string, page: Component, bare: bool): void {
        PageStack.pushHosted(root, title, page, bare);
    }

    Rectangle {
        anchors.fill: parent
        color: MTokens.background
    }

    MedicalHistoryPages {
        id: pages
    }

    Flickable {
        anchors.fill: parent
        contentHeight: column.implicitHeight + 48
        boundsBehavior: Flickable.StopAtBounds

        ScrollBar.vertical: ScrollBar {}

        Column {
            id: column

            x: Math.max(16, (parent.width - width) / 2)
            y: 16
            width: Math.min(640, root.width - 32)
            spacing: 12

            RecordEditorRow {
                objectName: "allergies"
                width: parent.width
                icon: SectionKinds.glyph(SectionKind.Allergies)
                tint: SectionKinds.accent(SectionKind.Allergies)
                title: L10n.t.rsAlergii
                subtitle: L10n.t.recAllergiesTitle
                onTapped: root.open(L10n.t.rsAlergii, pages.allergies, true)
            }

            RecordEditorRow {
                objectName: "immunizations"
                width: parent.width
                icon: SectionKinds.glyph(SectionKind.Immunizations)
                tint: SectionKinds.accent(SectionKind.Immunizations)
                title: L10n.t.mhpVaccinuri
                subtitle: L10n.t.mhpDozeSiRapeluri
                onTapped: root.open(L10n.t.mhpVaccinuri, pages.immunizations, true)
            }

            RecordEditorRow {
                objectName: "diseases"
                width: parent.width
                icon: Glyphs.history
                tint: SectionKinds.accent(SectionKind.MedicalHistory)
                title: L10n.t.cdTitle
                subtitle: L10n.t.cdSubtitle
                onTapped: root.open(L10n.t.cdTitle, pages.diseases, false)
            }

            Item {
                width: 1
                height: 8
            }

            FamilyHistorySection {
                width: parent.width
            }
        }
    }
}
