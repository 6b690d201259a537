import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zivazivu.L10n
import Zivazivu.State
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
    // A card without a page or a person to open is no link: no chevron, no
    // focus.
    readonly property bool opens: root.card.route !== "" || root.card.person > 0

    // The value and its unit on one line, shrunk to fit rather than
    // wrapped.
    component ValueLine: Item {
        id: line

        property string value
        property string unit

        height: row.height * row.scale

        Row {
            id: row

            anchors.left: parent.left
            anchors.bottom: parent.bottom
            spacing: 5
            scale: Math.min(1, line.width / Math.max(1, row.implicitWidth))
            transformOrigin: line.LayoutMirroring.enabled ? Item.BottomRight : Item.BottomLeft

            Text {
                id: valueText

                text: line.value
                textFormat: Text.PlainText
                color: KitPalette.onBrand
                font: MText.adjust(MText.value, 26, 600)
            }

            Text {
                visible: line.unit !== ""
                anchors.baseline: valueText.baseline
                text: line.unit
                textFormat: Text.PlainText
                color: MTokens.at(KitPalette.onBrand, 0.6)
                font: MText.adjust(MText.small, 13, 500)
            }
        }
    }

    signal open(string route)

    implicitWidth: root.compact ? 188 : 260
    implicitHeight: 150
    padding: 14
    focusPolicy: root.opens ? Qt.StrongFocus : Qt.NoFocus
    hoverEnabled: root.opens
    Accessible.name: root.card.label
    onClicked: {
        if (root.card.person > 0)
            PersonSheetRequests.requestLook(root.card.person);
        else if (root.opens)
            root.open(root.card.route);
    }
    Keys.onReturnPressed: root.clicked()
    Keys.onEnterPressed: root.clicked()

    background: Item {
        // The picture leans out of the bottom-end corner; the rounded
        // box cuts it.
        Rectangle {
            anchors.fill: parent
            layer.enabled: true
            layer.effect: RoundedMask {
                radius: 22
            }
            color: KitPalette.heroDarkStart

            Image {
                readonly property int side: root.compact ? 84 : 112

                anchors.right: parent.right
                anchors.bottom: parent.bottom
                anchors.rightMargin: -side * 0.18
                anchors.bottomMargin: -side * 0.16
                width: side
                height: side
                rotation: -12
                source: root.card.art
                sourceSize.width: 256
                sourceSize.height: 256
                fillMode: Image.PreserveAspectFit
                smooth: true
            }
        }

        Rectangle {
            anchors.fill: parent
            radius: 22
            color: "transparent"
            border.width: root.visualFocus ? 2 : 0
            border.color: KitPalette.brandCyan
        }
    }

    contentItem: Item {
        RowLayout {
            width: parent.width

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
                visible: root.card.badge === "" && root.opens
                text: Glyphs.chevronRight
                textFormat: Text.PlainText
                color: KitPalette.onBrand
                font.family: Glyphs.family
                font.pixelSize: 14
            }
        }

        // The body stands at the bottom, on the start side, clear of the
        // picture in the end corner. A plain column: wrapped texts take their
        // real height.
        Column {
            anchors.left: parent.left
            anchors.bottom: parent.bottom
            width: parent.width - (root.compact ? 50 : 70)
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
                width: parent.width
                text: root.card.emptyText !== "" ? root.card.emptyText : L10n.t.hscNimicNotat
                textFormat: Text.PlainText
                wrapMode: Text.WordWrap
                maximumLineCount: 2
                elide: Text.ElideRight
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

            ValueLine {
                visible: root.card.value !== ""
                width: parent.width
                value: root.card.value
                unit: root.card.unit
            }

            MProgressBar {
                visible: root.card.value !== "" && root.card.progress !== undefined
                width: parent.width
                value: root.card.progress ?? 0
                color: KitPalette.brandCyan
            }

            Sparkline {
                visible: root.card.value !== "" && root.card.trend.length >= 2
                width: parent.width
                height: 22
                values: root.card.trend
                color: KitPalette.brandCyan
            }

            Row {
                visible: root.card.value !== "" && root.card.weekBars.length > 0
                width: parent.width
                height: 22
                spacing: 4

                Repeater {
                    model: root.card.weekBars

                    Rectangle {
                        required property var modelData
                        readonly property Row strip: parent as Row

                        y: strip ? strip.height - height : 0
                        width: strip ? Math.min(11, (strip.width - 6 * strip.spacing) / 7) : 0
                        height: modelData.height
                        radius: Math.min(width / 2, 3)
                        color: MTokens.at(KitPalette.brandCyan, modelData.faint ? 0.3 : 1)
                    }
                }
            }

            Text {
                visible: root.card.value !== "" && root.card.caption !== ""
                width: parent.width
                text: root.card.caption
                textFormat: Text.PlainText
                wrapMode: Text.WordWrap
                maximumLineCount: root.card.trend.length >= 2 || root.card.progress !== undefined || root.card.weekBars.length > 0 ? 2 : 4
                elide: Text.ElideRight
                color: MTokens.at(KitPalette.onBrand, 0.7)
                font: MText.small
            }
        }
    }
}
