import QtQuick
import Zivazivu.Features.MedicalHistory
import Zivazivu.L10n
import Zivazivu.Theme

// The most frequent symptoms beside the body figure; a region tapped on the
// figure filters the list, a second tap lets it go.
ListSectionFrame {
    id: root

    property var snapshot: null

    signal open

    title: L10n.t.imRingSymptoms
    actionLabel: L10n.t.ssVeziToate
    model: SymptomsSectionModel {
        id: symptoms

        snapshot: root.snapshot
    }
    onAction: root.open()

    RecordCard {
        id: card

        readonly property bool wide: card.width - 36 >= 620

        visible: root.hasEntries
        width: root.width
        horizontalPadding: 18
        verticalPadding: 14
        implicitHeight: body.height + 28

        Item {
            id: body

            width: parent.width
            height: card.wide ? Math.max(list.height, block.height) : block.height + 10 + list.height

            Column {
                id: block

                anchors.right: parent.right
                width: card.wide ? 200 : parent.width
                spacing: 0

                Row {
                    anchors.horizontalCenter: parent.horizontalCenter
                    spacing: 6

                    RecordChip {
                        label: L10n.t.ssFata
                        selected: !symptoms.back
                        onTapped: symptoms.showSide(false)
                    }

                    RecordChip {
                        label: L10n.t.ssSpate
                        selected: symptoms.back
                        onTapped: symptoms.showSide(true)
                    }
                }

                Item {
                    width: 1
                    height: 10
                }

                BodyFigure {
                    width: block.width
                    height: card.wide ? 300 : 260
                    back: symptoms.back
                    intensities: symptoms.intensities
                    selected: symptoms.selectedRegion
                    onRegionTapped: region => symptoms.select(region)
                }

                Item {
                    width: 1
                    height: 8
                }

                RecordText {
                    width: block.width
                    horizontalAlignment: Text.AlignHCenter
                    role: symptoms.regionCaption ? RecordText.Secondary : RecordText.Faint
                    text: symptoms.caption
                    color: symptoms.regionCaption ? MTokens.textPrimary : MTokens.textTertiary
                    font.weight: symptoms.regionCaption ? Font.DemiBold : Font.Medium
                    wrapMode: Text.Wrap
                }
            }

            Column {
                id: list

                anchors.left: parent.left
                y: card.wide ? 0 : block.height + 10
                width: card.wide ? parent.width - block.width - 20 : parent.width

                SectionRowList {
                    width: parent.width
                    rows: symptoms.rows
                }

                RecordText {
                    visible: symptoms.shownRows === 0 && !symptoms.empty
                    width: parent.width
                    topPadding: 14
                    bottomPadding: 14
                    role: RecordText.Secondary
                    text: L10n.t.ssNiciunSimptomInZonaAleasa
                    wrapMode: Text.Wrap
                }
            }
        }
    }
}
