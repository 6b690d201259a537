pragma ComponentBehavior: Bound

import QtQuick
import Zivazivu.Features.HomeLayout
import Zivazivu.L10n
import Zivazivu.Pages
import Zivazivu.Theme
import Zivazivu.Widgets

// The six most recently active conversations with the assistant.
KitPanel {
    id: root

    required property bool loading
    required property bool failed
    required property int count
    required property var rows

    signal openChat
    signal retry

    title: L10n.t.hcpConversatiiRecente
    trailing: KitPill {
        visible: root.count > 0
        label: root.count
        dense: true
        tint: HomePalette.conversationPill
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
            dense: true
            message: L10n.t.hcpNuAmPututIncarcaConversatiile
            onAction: root.retry()
        }

        KitEmptyState {
            width: lines.width
            visible: !root.loading && !root.failed && root.rows.length === 0
            dense: true
            icon: Glyphs.messageCircle
            message: L10n.t.hcpNicioConversatieInca
            actionLabel: L10n.t.hcpDeschideAsistentul
            actionable: true
            onAction: root.openChat()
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
                    icon: Glyphs.messageCircle
                    color: HomePalette.conversationTint
                    title: line.modelData.title
                    subtitle: line.modelData.subtitle
                    pillLabel: line.modelData.pill
                    pillTint: line.modelData.pillColor
                    actionable: true
                    divider: line.index < root.rows.length - 1
                    onTapped: root.openChat()
                }
            }
        }
    }
}
