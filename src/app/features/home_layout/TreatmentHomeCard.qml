pragma ComponentBehavior: Bound

import QtQuick
import Zivazivu.Features.HomeLayout
import Zivazivu.Theme

// The classic focus card of today's doses: taken of planned, the week's
// days as filled tracks and the adherence with the medications' names.
ClassicFocusCard {
    id: root

    // treatmentFocusView of the entry.
    required property var view

    title: root.view.title
    art: "treatment"

    FocusFigure {
        width: parent.width
        figure: root.view.big
        label: root.view.label
        figureSize: 26
    }

    Item {
        width: 1
        height: 4
    }

    Row {
        id: week

        width: parent.width
        spacing: 4

        Repeater {
            model: root.view.days

            Column {
                id: day

                required property var modelData

                width: (week.width - week.spacing * 6) / 7
                spacing: 2

                Rectangle {
                    width: parent.width
                    height: 16
                    radius: 4
                    color: MTokens.at(HomePalette.ink, 0.16)

                    Rectangle {
                        anchors.bottom: parent.bottom
                        width: parent.width
                        height: parent.height * day.modelData.fraction
                        radius: 4
                        gradient: Gradient {
                            GradientStop { position: 0; color: HomePalette.treatmentAccent }
                            GradientStop { position: 1; color: Qt.lighter(HomePalette.treatmentAccent, 1.3) }
                        }
                    }
                }

                Text {
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: day.modelData.letter
                    textFormat: Text.PlainText
                    font: MText.adjust(MText.small, 10, day.modelData.last ? 700 : 500)
                    color: day.modelData.last ? HomePalette.ink : MTokens.at(HomePalette.ink, 0.55)
                }
            }
        }
    }

    // The card keeps its height: the medicines' names take a second line
    // of the room above its content, and only a third would be cut.
    Text {
        width: parent.width
        text: root.view.caption
        textFormat: Text.PlainText
        wrapMode: Text.WordWrap
        maximumLineCount: 2
        elide: Text.ElideRight
        font: MText.adjust(MText.small, 11, 400)
        color: HomePalette.lavender
    }
}
