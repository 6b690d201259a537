import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zivazivu.L10n
import Zivazivu.Theme
import Zivazivu.Widgets

// One dark card of the stats band: the label with a badge or a chevron, and
// at the bottom the placeholder, the empty text or the value with its visual
// and caption; the body keeps clear of the corner where the picture goes.
ItemDelegate {
    id: root

    // As homeStatCardView gives it.
    required property var card
    readonly property bool compact: root.card.compact

    signal open(string route)

    implicitWidth: root.compact ? 188 : 260
    implicitHeight: 150
    padding: 14
    Accessible.name: root.card.label
    onClicked: root.open(root.card.route)
    Keys.onReturnPressed: root.open(root.card.route)
    Keys.onEnterPressed: root.open(root.card.route)

    background: Rectangle {
        radius: 22
        color: KitPalette.heroDarkStart
        border.width: root.visualFocus ? 2 : 0
        border.color: KitPalette.brandCyan
    }

    contentItem: ColumnLayout {
        spacing: 6

        RowLayout {
            Layout.fillWidth: true

            Text {
                Layout.fillWidth: true
                text: root.card.label
                textFormat: Text.PlainText
                elide: Text.ElideRight
                color: KitPalette.onBrand
                font: MText.small
            }

            Control {
                visible: root.card.badge !== ""
                leftPadding: 7
                rightPadding: 7
                topPadding: 3
                bottomPadding: 3

                background: Rectangle {
                    radius: height / 2
                    color: KitPalette.brandCyan
                }

                contentItem: Text {
                    text: root.card.badge
                    textFormat: Text.PlainText
                    color: KitPalette.onBrand
                    font: MText.adjust(MText.caption, 11, 600)
                }
            }

            Text {
                visible: root.card.badge === ""
                text: Glyphs.chevronRight
                textFormat: Text.PlainText
                color: KitPalette.onBrand
                font.family: Glyphs.family
                font.pixelSize: 14
            }
        }

        Item {
            Layout.fillHeight: true
        }

        ColumnLayout {
            Layout.fillWidth: true
            Layout.rightMargin: root.compact ? 50 : 70
            spacing: 4

            MSkeleton {
                visible: root.card.loading
                width: 70
                height: 26
            }

            MSkeleton {
                visible: root.card.loading
                width: 90
                height: 10
            }

            Text {
                visible: !root.card.loading && root.card.value === ""
                Layout.fillWidth: true
                text: root.card.emptyText !== "" ? root.card.emptyText : L10n.t.hscNimicNotat
                textFormat: Text.PlainText
                wrapMode: Text.WordWrap
                maximumLineCount: 2
                color: KitPalette.onBrand
                font: MText.adjust(MText.body, 15, 600)
            }

            Text {
                visible: !root.card.loading && root.card.value === "" && !root.compact
                text: L10n.t.hscAtingeCaSaAdaugi
                textFormat: Text.PlainText
                color: MTokens.at(KitPalette.onBrand, 0.6)
                font: MText.small
            }

            Text {
                visible: root.card.value !== ""
                Layout.fillWidth: true
                text: root.card.value + (root.card.unit !== "" ? " " + root.card.unit : "")
                textFormat: Text.PlainText
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: 12
                color: KitPalette.onBrand
                font: MText.adjust(MText.value, 26, 600)
            }

            MProgressBar {
                visible: root.card.value !== "" && root.card.progress !== undefined
                Layout.fillWidth: true
                value: root.card.progress ?? 0
                color: KitPalette.brandCyan
            }

            Sparkline {
                visible: root.card.value !== "" && root.card.trend.length >= 2
                Layout.fillWidth: true
                Layout.preferredHeight: visible ? 22 : 0
                values: root.card.trend
                color: KitPalette.brandCyan
            }

            Text {
                visible: root.card.value !== "" && root.card.caption !== ""
                Layout.fillWidth: true
                text: root.card.caption
                textFormat: Text.PlainText
                wrapMode: Text.WordWrap
                maximumLineCount: root.card.trend.length >= 2 || root.card.progress !== undefined ? 2 : 4
                elide: Text.ElideRight
                color: MTokens.at(KitPalette.onBrand, 0.7)
                font: MText.small
            }
        }
    }
}
