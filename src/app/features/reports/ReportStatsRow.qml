pragma ComponentBehavior: Bound

import QtQuick
import Zivazivu.L10n
import Zivazivu.Theme
import Zivazivu.Widgets

// The kept reports, the latest one and the current choice, as three tiles;
// narrow, they scroll sideways.
Item {
    id: root

    required property var stats
    property bool compact: false
    readonly property var tiles: [
        {
            icon: Glyphs.fileText,
            label: L10n.t.rpRapoarteGenerate,
            value: root.stats.count ?? "",
            caption: L10n.t.rpPastratePeAcestDispozitiv,
            emphasized: true
        },
        {
            icon: Glyphs.clock,
            label: L10n.t.rpUltimulRaport,
            value: root.stats.latestValue ?? "",
            caption: root.stats.latestCaption ?? "",
            emphasized: false
        },
        {
            icon: Glyphs.slidersHorizontal,
            label: L10n.t.rpSelectieCurenta,
            value: root.stats.selectionValue ?? "",
            caption: root.stats.selectionCaption ?? "",
            emphasized: false
        }
    ]

    implicitHeight: root.compact ? 118 : wideRow.implicitHeight

    Row {
        id: wideRow

        visible: !root.compact
        width: parent.width
        spacing: 16

        Repeater {
            model: root.compact ? [] : root.tiles

            delegate: KitStatWidget {
                required property var modelData

                width: (wideRow.width - 32) / 3
                icon: modelData.icon
                color: KitPalette.blue
                label: modelData.label
                value: modelData.value
                caption: modelData.caption
                emphasized: modelData.emphasized
            }
        }
    }

    EdgeFadeScrollView {
        anchors.fill: parent
        visible: root.compact

        Row {
            spacing: 12

            Repeater {
                model: root.compact ? root.tiles : []

                delegate: KitStatWidget {
                    required property var modelData

                    width: 176
                    height: 118
                    icon: modelData.icon
                    color: KitPalette.blue
                    label: modelData.label
                    value: modelData.value
                    caption: modelData.caption
                    emphasized: modelData.emphasized
                }
            }
        }
    }
}
