import QtQuick
import QtQuick.Layouts
import Zivazivu.Theme
import Zivazivu.Widgets

// One document as a card: the painted folder scene, the title and subtitle
// with the arrow button, and the folder badge with a count and a detail.
PressScale {
    id: root

    property int palette: FolderPalette.Violet
    property string title: ""
    property string subtitle: ""
    property string count: ""
    property string detail: ""
    readonly property color accent: root.palette === FolderPalette.Blue ? KitPalette.folderBlue : KitPalette.folderPink
    readonly property color mutedText: MTokens.dark ? KitPalette.folderCaptionDark : KitPalette.folderCaption

    signal arrowTapped

    implicitWidth: 320
    implicitHeight: 168 + body.implicitHeight + 38

    Rectangle {
        id: card

        anchors.fill: parent
        radius: 24
        color: MTokens.surface

        SoftShadow {
            radius: parent.radius
            blur: 24
            offsetY: 10
            color: MTokens.at(KitPalette.shadow, MTokens.dark ? 0.35 : 0.06)
        }
    }

    Item {
        anchors.fill: parent
        layer.enabled: true
        layer.effect: RoundedMask {
            radius: 24
        }

        FolderScenePainter {
            width: parent.width
            height: 168
        }
    }

    ColumnLayout {
        id: body

        x: 20
        y: 168 + 18
        width: root.width - 40
        spacing: 18

        RowLayout {
            Layout.fillWidth: true
            spacing: 12

            ColumnLayout {
                Layout.fillWidth: true
                spacing: 4

                Text {
                    Layout.fillWidth: true
                    horizontalAlignment: Text.AlignLeft
                    text: root.title
                    color: MTokens.textPrimary
                    font.family: "Inter"
                    font.pixelSize: 17
                    font.weight: Font.Bold
                    font.letterSpacing: -0.2
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    textFormat: Text.PlainText
                }

                Text {
                    Layout.fillWidth: true
                    horizontalAlignment: Text.AlignLeft
                    text: root.subtitle
                    color: root.mutedText
                    font.family: "Inter"
                    font.pixelSize: 13
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    textFormat: Text.PlainText
                }
            }

            PressScale {
                implicitWidth: 40
                implicitHeight: 40
                onTapped: root.arrowTapped()

                Rectangle {
                    anchors.fill: parent
                    radius: 20
                    color: MTokens.at(root.accent, MTokens.dark ? 0.22 : 0.10)

                    SoftShadow {
                        radius: parent.radius
                        blur: 12
                        offsetY: 4
                        color: MTokens.at(root.accent, 0.18)
                    }

                    Text {
                        anchors.centerIn: parent
                        text: Glyphs.arrowRight
                        textFormat: Text.PlainText
                        color: root.accent
                        font.family: Glyphs.family
                        font.pixelSize: 18
                        rotation: root.LayoutMirroring.enabled ? 180 : 0
                    }
                }
            }
        }

        RowLayout {
            Layout.fillWidth: true
            spacing: 12

            Rectangle {
                Layout.preferredWidth: 38
                Layout.preferredHeight: 38
                radius: 19
                color: root.accent

                SoftShadow {
                    radius: parent.radius
                    blur: 10
                    offsetY: 4
                    color: MTokens.at(root.accent, 0.35)
                }

                Text {
                    anchors.centerIn: parent
                    text: Glyphs.folder
                    textFormat: Text.PlainText
                    color: KitPalette.onBrand
                    font.family: Glyphs.family
                    font.pixelSize: 18
                }
            }

            ColumnLayout {
                Layout.fillWidth: true
                spacing: 2

                Text {
                    Layout.fillWidth: true
                    horizontalAlignment: Text.AlignLeft
                    text: root.count
                    color: root.accent
                    font.family: "Inter"
                    font.pixelSize: 14
                    font.weight: Font.DemiBold
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    textFormat: Text.PlainText
                }

                Text {
                    Layout.fillWidth: true
                    horizontalAlignment: Text.AlignLeft
                    text: root.detail
                    color: root.mutedText
                    font.family: "Inter"
                    font.pixelSize: 12
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    textFormat: Text.PlainText
                }
            }
        }
    }
}
