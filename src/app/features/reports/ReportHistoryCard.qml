pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import Zivazivu.Features.Reports
import Zivazivu.L10n
import Zivazivu.Theme
import Zivazivu.Widgets

// One kept report: an illustrated cover with the period and the person, the
// sections with their item counts, and the format, the time and an arrow.
// A press anywhere (or Space or Enter on it) opens the report's menu.
FocusScope {
    id: root

    required property var card
    readonly property bool dark: MTokens.isDark
    readonly property color titleColor: root.dark ? ReportPalette.inkDark : ReportPalette.ink
    readonly property color mutedColor: root.dark ? ReportPalette.mutedDark : ReportPalette.muted

    signal clicked

    implicitHeight: frame.implicitHeight
    activeFocusOnTab: true
    scale: press.pressed ? 0.98 : 1

    Behavior on scale {
        NumberAnimation {
            duration: 120
        }
    }

    Rectangle {
        id: frame

        width: parent.width
        implicitHeight: column.implicitHeight
        radius: 22
        color: root.dark ? ReportPalette.cardDark : ReportPalette.card
        border.width: press.visualFocus || press.activeFocus ? 2 : 1
        border.color: press.activeFocus ? ReportPalette.accent : root.dark ? ReportPalette.borderDark : ReportPalette.border
        clip: true

        Column {
            id: column

            width: parent.width

            Rectangle {
                id: cover

                width: parent.width
                height: 132
                radius: 22
                clip: true
                gradient: Gradient {
                    orientation: Gradient.Horizontal
                    GradientStop {
                        position: 0
                        color: root.dark ? ReportPalette.coverStartDark : ReportPalette.coverStart
                    }
                    GradientStop {
                        position: 1
                        color: root.dark ? ReportPalette.coverEndDark : ReportPalette.coverEnd
                    }
                }

                SoftGlow {
                    x: cover.width + 60 - 200
                    y: -70
                    diameter: 200
                    tint: root.dark ? Qt.alpha(ReportPalette.accent, 0.2) : ReportPalette.blobLavender
                }

                SoftGlow {
                    x: -70
                    y: cover.height + 90 - 190
                    diameter: 190
                    tint: root.dark ? Qt.alpha(ReportPalette.mint, 0.13) : ReportPalette.blobMint
                }

                SoftGlow {
                    visible: root.dark
                    x: cover.width - 14 - 112
                    y: 12
                    diameter: 112
                    tint: ReportPalette.halo
                }

                Image {
                    anchors.right: parent.right
                    anchors.rightMargin: 10
                    anchors.top: parent.top
                    anchors.topMargin: 10
                    anchors.bottom: parent.bottom
                    anchors.bottomMargin: 6
                    width: 118
                    fillMode: Image.PreserveAspectFit
                    source: "qrc:/Zivazivu/Features/Reports/assets/report/documents.png"
                    asynchronous: true
                }

                Column {
                    x: 16
                    y: 14
                    width: cover.width - 16 - 130
                    height: cover.height - 26

                    Row {
                        spacing: 5

                        Image {
                            width: 14
                            height: 14
                            source: "qrc:/Zivazivu/Features/Reports/assets/report/logo.png"
                        }

                        Text {
                            text: "Zivazivu"
                            textFormat: Text.PlainText
                            color: root.dark ? ReportPalette.brandDark : ReportPalette.ink
                            font: MText.adjust(MText.small, 11, 600)
                        }
                    }

                    Item {
                        width: 1
                        height: parent.height - 14 - heroTitle.height - 8 - chips.height
                    }

                    Row {
                        id: heroTitle

                        Repeater {
                            model: root.card.heading

                            delegate: Row {
                                id: piece

                                required property var modelData

                                Item {
                                    width: piece.modelData.spaceBefore ? 6 : 0
                                    height: 1
                                }

                                Text {
                                    text: piece.modelData.text
                                    textFormat: Text.PlainText
                                    color: piece.modelData.accent
                                           ? (root.dark ? ReportPalette.accentDark : ReportPalette.accent)
                                           : (root.dark ? ReportPalette.navyDark : ReportPalette.navy)
                                    font.family: MText.body.family
                                    font.pixelSize: 21
                                    font.weight: 800
                                    font.letterSpacing: -0.4
                                }
                            }
                        }
                    }

                    Item {
                        width: 1
                        height: 8
                    }

                    Row {
                        id: chips

                        spacing: 6

                        Rectangle {
                            width: period.implicitWidth + 16
                            height: period.implicitHeight + 7
                            radius: 8
                            color: ReportPalette.navy

                            Text {
                                id: period

                                anchors.centerIn: parent
                                text: root.card.title
                                textFormat: Text.PlainText
                                color: KitPalette.onBrand
                                font: MText.adjust(MText.small, 11, 600)
                            }
                        }

                        Rectangle {
                            visible: root.card.person !== null && root.card.person !== undefined
                            width: Math.min(personRow.implicitWidth + 11, cover.width - 16 - 130 - period.width - 22)
                            height: 22
                            radius: 10
                            color: root.dark ? Qt.alpha(KitPalette.onBrand, 0.13) : ReportPalette.card
                            clip: true

                            Row {
                                id: personRow

                                x: 3
                                anchors.verticalCenter: parent.verticalCenter
                                spacing: 5

                                Rectangle {
                                    width: 16
                                    height: 16
                                    radius: 8
                                    gradient: Gradient {
                                        orientation: Gradient.Horizontal
                                        GradientStop {
                                            position: 0
                                            color: root.card.person ? root.card.person.colors[0] : ReportPalette.accent
                                        }
                                        GradientStop {
                                            position: 1
                                            color: root.card.person ? root.card.person.colors[root.card.person.colors.length - 1] : ReportPalette.navy
                                        }
                                    }

                                    Text {
                                        anchors.centerIn: parent
                                        text: root.card.person ? root.card.person.initials : ""
                                        textFormat: Text.PlainText
                                        color: KitPalette.onBrand
                                        font: MText.adjust(MText.caption, 7, 800)
                                    }
                                }

                                Text {
                                    anchors.verticalCenter: parent.verticalCenter
                                    text: root.card.person ? root.card.person.name : ""
                                    textFormat: Text.PlainText
                                    elide: Text.ElideRight
                                    color: root.dark ? ReportPalette.brandDark : ReportPalette.muted
                                    font: MText.adjust(MText.small, 11, 600)
                                }
                            }
                        }
                    }
                }
            }

            Item {
                width: parent.width
                height: 14 + sectionRow.height

                Text {
                    x: 16
                    y: 14
                    visible: root.card.sections.length === 0
                    text: L10n.t.rhcFaraSectiuni
                    textFormat: Text.PlainText
                    color: root.mutedColor
                    font: MText.adjust(MText.small, 12.5, 400)
                }

                // More than four sections take two rows, so that each
                // keeps room for its name whole.
                Grid {
                    id: sectionRow

                    readonly property int count: root.card.sections.length
                    readonly property int perRow: sectionRow.count > 4 ? Math.ceil(sectionRow.count / 2) : Math.max(1, sectionRow.count)
                    readonly property int rows: Math.ceil(sectionRow.count / sectionRow.perRow)

                    x: 16
                    y: 14
                    width: parent.width - 32
                    height: sectionRow.count === 0 ? 18 : sectionRow.rows * 58 + (sectionRow.rows - 1) * sectionRow.rowSpacing
                    columns: sectionRow.perRow
                    rowSpacing: 6

                    Repeater {
                        model: root.card.sections

                        delegate: ReportSectionMark {
                            required property var modelData

                            width: sectionRow.width / sectionRow.perRow
                            section: modelData
                            dark: root.dark
                            titleColor: root.titleColor
                            mutedColor: root.mutedColor
                        }
                    }
                }
            }

            Item {
                width: parent.width
                height: 12 + 34 + 14

                Rectangle {
                    id: formatBadge

                    x: 16
                    y: 12 + (34 - height) / 2
                    width: formatText.implicitWidth + 18
                    height: formatText.implicitHeight + 8
                    radius: 8
                    color: root.dark ? ReportPalette.badgeFillDark : ReportPalette.badgeFill

                    Text {
                        id: formatText

                        anchors.centerIn: parent
                        text: root.card.formatLabel
                        textFormat: Text.PlainText
                        color: root.dark ? ReportPalette.accentDark : ReportPalette.accent
                        font: MText.adjust(MText.small, 11.5, 700)
                    }
                }

                Text {
                    anchors.left: formatBadge.right
                    anchors.leftMargin: 10
                    anchors.right: arrow.left
                    anchors.rightMargin: 8
                    anchors.verticalCenter: arrow.verticalCenter
                    text: root.card.subtitle
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    color: root.mutedColor
                    font: MText.adjust(MText.small, 12.5, 400)
                }

                Rectangle {
                    id: arrow

                    anchors.right: parent.right
                    anchors.rightMargin: 12
                    y: 12
                    width: 34
                    height: 34
                    radius: 17
                    color: root.dark ? ReportPalette.badgeFillDark : ReportPalette.badgeFill

                    Text {
                        anchors.centerIn: parent
                        text: Glyphs.arrowRight
                        textFormat: Text.PlainText
                        color: ReportPalette.accent
                        font.family: Glyphs.family
                        font.pixelSize: 18
                    }
                }
            }
        }
    }

    AbstractButton {
        id: press

        anchors.fill: parent
        focus: true
        Accessible.name: root.card.title + ", " + root.card.formatLabel + ", " + root.card.subtitle
        background: null
        contentItem: null
        onClicked: root.clicked()
        Keys.onReturnPressed: root.clicked()
        Keys.onEnterPressed: root.clicked()
    }
}
