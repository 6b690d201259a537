pragma ComponentBehavior: Bound

import QtQuick
import Zivazivu.Features.Medications
import Zivazivu.L10n
import Zivazivu.Theme
import Zivazivu.Widgets

// The home page's panel of the active person's current medications as small
// boxes, with the day's dose count. The page loads `home`; every box and
// the empty state open the medications screen.
KitPanel {
    id: root

    required property MedicationsHomeModel home

    signal open

    title: L10n.t.fpMedications
    trailing: KitButton {
        variant: KitButtonVariant.Text
        label: L10n.t.ssVeziToate
        onClicked: root.open()
    }

    Column {
        width: parent ? parent.width : 0
        spacing: 16

        KitLoadingBlock {
            width: parent.width
            height: 96
            borderRadius: 12
            visible: !root.home.loaded
        }

        KitFailedState {
            width: parent.width
            visible: root.home.failed
            dense: true
            message: L10n.t.msNuAmPututIncarcaMedicamentele
            onAction: root.home.load()
        }

        KitEmptyState {
            width: parent.width
            visible: root.home.loaded && !root.home.failed && root.home.cells.length === 0
            icon: Glyphs.pill
            dense: true
            message: L10n.t.mhcNicioCutieIncaScaneazaCutiile
            actionLabel: L10n.t.mhcDeschideMedicamentele
            actionable: true
            onAction: root.open()
        }

        Flow {
            width: parent.width
            spacing: 16
            visible: root.home.cells.length > 0

            // A panel the home page has let go of lives on, out of the
            // page, until it is deleted: it makes no box of a list that
            // lands meanwhile.
            Repeater {
                model: root.parent ? root.home.cells : []

                PressScale {
                    id: cell

                    required property var modelData

                    width: 236
                    height: Math.max(96 * 0.78, info.implicitHeight)
                    Accessible.role: Accessible.Button
                    Accessible.name: cell.modelData.name
                    onTapped: root.open()

                    MedBox {
                        id: box

                        anchors.left: parent.left
                        size: 96
                        name: cell.modelData.shortName
                        strength: cell.modelData.strength
                        footnote: cell.modelData.footnote
                        boxPalette: cell.modelData.palette
                    }

                    Column {
                        id: info

                        anchors.left: box.right
                        anchors.leftMargin: 10
                        anchors.right: parent.right
                        spacing: 3

                        Text {
                            width: parent.width
                            text: cell.modelData.shortName
                            textFormat: Text.PlainText
                            color: MTokens.textPrimary
                            font: MText.adjust(MText.body, 14, 600)
                            elide: Text.ElideRight
                        }

                        KitPill {
                            visible: cell.modelData.purpose !== ""
                            label: cell.modelData.purpose
                            dense: true
                            tint: cell.modelData.palette.primary
                        }

                        Text {
                            width: parent.width
                            text: cell.modelData.scheduleLine
                            textFormat: Text.PlainText
                            color: MedColors.homeGrey
                            font: MText.adjust(MText.small, 12, 400)
                            maximumLineCount: 2
                            wrapMode: Text.WordWrap
                            elide: Text.ElideRight
                        }
                    }
                }
            }
        }

        Row {
            width: parent.width
            spacing: 8
            visible: root.home.doseLine !== ""

            Text {
                objectName: "doseLine"
                width: parent.width - (retry.visible ? retry.width + parent.spacing : 0)
                anchors.verticalCenter: parent.verticalCenter
                text: root.home.doseLine
                textFormat: Text.PlainText
                color: MedColors.homeGrey
                font: MText.adjust(MText.small, 12, 400)
                wrapMode: Text.WordWrap
            }

            // Unread intakes: the boxes stay, only the count is read again.
            KitButton {
                id: retry

                objectName: "dosesRetry"
                visible: root.home.intakesFailed
                variant: KitButtonVariant.Text
                label: L10n.t.retry
                actionable: !root.home.reading
                onClicked: root.home.load()
            }
        }
    }
}
