import QtQuick
import QtQuick.Shapes
import Zivazivu.Theme
import Zivazivu.Widgets
import Zivazivu.Features.HomeLayout.Ai

// The framed card of the assistant's home cards: a blue-violet gradient
// with a glow and the card's image at the top right, the chip and title in
// the header, the body below.
Item {
    id: root

    required property string title
    property string trailing: ""
    // The card's picture under assets/images, without its extension
    // ("ai_learned"); the compact frame draws it small.
    property string picture: ""
    property bool compact: false
    default property alias body: bodyHolder.data

    implicitWidth: 360
    implicitHeight: column.implicitHeight + 12 + 14

    SoftShadow {
        visible: !MTokens.dark
        radius: 20
        blur: 16
        offsetY: 6
        color: MTokens.at(AiCardPalette.shadow, 0.22)
    }

    Item {
        anchors.fill: parent
        layer.enabled: true
        layer.effect: RoundedMask {
            radius: 20
        }

        // Diagonal, from the top left corner to the bottom right one.
        Shape {
            anchors.fill: parent

            ShapePath {
                strokeWidth: 0
                strokeColor: "transparent"
                fillGradient: LinearGradient {
                    x1: 0
                    y1: 0
                    x2: root.width
                    y2: root.height

                    GradientStop {
                        position: 0
                        color: AiCardPalette.frameStart
                    }
                    GradientStop {
                        position: 0.5
                        color: AiCardPalette.frameMiddle
                    }
                    GradientStop {
                        position: 1
                        color: AiCardPalette.frameEnd
                    }
                }

                PathLine {
                    x: root.width
                    y: 0
                }
                PathLine {
                    x: root.width
                    y: root.height
                }
                PathLine {
                    x: 0
                    y: root.height
                }
                PathLine {
                    x: 0
                    y: 0
                }
            }
        }

        Rectangle {
            width: 130
            height: 130
            radius: 65
            anchors.right: parent.right
            anchors.rightMargin: -30
            y: -40
            gradient: Gradient {
                GradientStop {
                    position: 0
                    color: MTokens.at(AiCardPalette.white, 0.28)
                }
                GradientStop {
                    position: 1
                    color: MTokens.at(AiCardPalette.white, 0)
                }
            }
        }

        Image {
            objectName: "aiPicture"
            anchors.right: parent.right
            anchors.rightMargin: root.compact ? 8 : 4
            y: root.compact ? 4 : 2
            width: root.compact ? 40 : 62
            height: width
            source: root.picture === "" ? "" : Qt.resolvedUrl("assets/images/" + root.picture + ".png")
            sourceSize.width: 124
            sourceSize.height: 124
            fillMode: Image.PreserveAspectFit
        }
    }

    Column {
        id: column

        anchors.left: parent.left
        anchors.leftMargin: 14
        anchors.right: parent.right
        anchors.rightMargin: root.compact ? 14 : 66
        y: 12
        spacing: root.compact ? 14 : 10

        Row {
            width: parent.width
            spacing: 8

            AiChip {
                id: chip
            }

            Text {
                width: parent.width - chip.width - 8 - (trailingText.visible ? trailingText.width + 8 : 0) - (root.compact ? 40 : 0)
                anchors.verticalCenter: chip.verticalCenter
                text: root.title
                textFormat: Text.PlainText
                elide: Text.ElideRight
                color: AiCardPalette.white
                font: MText.adjust(MText.headline, 15, Font.DemiBold)
            }

            Text {
                id: trailingText

                visible: root.trailing.length > 0
                anchors.verticalCenter: chip.verticalCenter
                text: root.trailing
                textFormat: Text.PlainText
                color: MTokens.at(AiCardPalette.white, 0.8)
                font: MText.adjust(MText.caption, 12, Font.DemiBold)
            }
        }

        Item {
            id: bodyHolder

            width: parent.width
            implicitHeight: childrenRect.height
            height: implicitHeight
        }
    }
}
