import QtQuick
import Zivazivu.Theme
import Zivazivu.Widgets

// The home's first frame while its cards are made: the hero's place in its
// colours and plain boxes where the first cards come, in the page's columns.
// Making the cards takes longer than a frame; this takes a fraction of one.
Item {
    id: root

    required property bool twoColumns
    required property real sideWidth

    component Box: Rectangle {
        width: parent.width
        radius: 20
        color: MTokens.surfaceMuted
    }

    Row {
        x: 20
        y: 20
        width: root.width - 40
        spacing: 16

        Column {
            width: root.twoColumns ? parent.width - 16 - root.sideWidth : parent.width
            spacing: 16

            Rectangle {
                width: parent.width
                height: 136
                radius: 24
                gradient: HeroGradient {
                    dark: MTokens.dark
                }
            }

            Box {
                height: 150
            }

            Box {
                height: 220
            }
        }

        Column {
            visible: root.twoColumns
            width: root.sideWidth
            spacing: 16

            Box {
                height: 150
            }

            Box {
                height: 170
            }
        }
    }
}
