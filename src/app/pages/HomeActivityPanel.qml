pragma ComponentBehavior: Bound

import QtQuick
import Zivazivu.Features.HomeLayout
import Zivazivu.L10n
import Zivazivu.Pages
import Zivazivu.Theme
import Zivazivu.Widgets

// The eight newest entries of five kinds of the person's data; when one of
// the five did not load, the newest are not known and it says so.
KitPanel {
    id: root

    required property bool loading
    required property bool failed
    required property var rows

    signal retry

    readonly property var looks: ({
            "document": { glyph: Glyphs.fileText, color: HomePalette.documentTint, label: L10n.t.hcpDocumentLower, pill: HomePalette.documentPill },
            "symptom": { glyph: Glyphs.bandage, color: HomePalette.symptomTint, label: L10n.t.hcpSimptomLower, pill: HomePalette.symptomPill },
            "measurement": { glyph: Glyphs.heart, color: HomePalette.measurementTint, label: L10n.t.hcpMasuratoare, pill: HomePalette.measurementPill },
            "conversation": { glyph: Glyphs.messageCircle, color: HomePalette.conversationTint, label: L10n.t.hcpConversatie, pill: HomePalette.conversationPill }
        })

    title: L10n.t.hcpActivitateRecenta
    trailing: KitPill {
        label: L10n.t.hcpUltimele8
        dense: true
    }

    Column {
        id: lines

        width: parent ? parent.width : 0
        spacing: 8

        Repeater {
            model: root.loading ? 3 : 0

            KitLoadingBlock {
                width: lines.width
                height: 52
                borderRadius: 12
            }
        }

        KitFailedState {
            width: lines.width
            visible: !root.loading && root.failed
            message: L10n.t.hcpNuAmPututIncarcaActivitatea
            onAction: root.retry()
        }

        KitEmptyState {
            width: lines.width
            visible: !root.loading && !root.failed && root.rows.length === 0
            icon: Glyphs.history
            message: L10n.t.hcpNicioActivitateRecenta
        }

        Repeater {
            model: root.loading ? [] : root.rows

            EntranceFade {
                id: line

                required property var modelData
                required property int index

                width: lines.width
                delay: 40 * line.index

                KitListRow {
                    width: lines.width
                    icon: root.looks[line.modelData.type].glyph
                    color: root.looks[line.modelData.type].color
                    title: line.modelData.title
                    subtitle: line.modelData.subtitle
                    pillLabel: root.looks[line.modelData.type].label
                    pillTint: root.looks[line.modelData.type].pill
                    divider: true
                }
            }
        }
    }
}
