pragma ComponentBehavior: Bound

import QtQuick
import Zivazivu.Features.Symptoms
import Zivazivu.Theme
import Zivazivu.Widgets

// What a history card shows: intensity, name, when and the coded reading;
// opened, the details, the reading's chips and the photos.
MCard {
    id: card

    // A card view of SymptomsPageState.history.
    required property var view
    readonly property bool hasDetails: card.view.hasDetails === true
    readonly property var reading: card.view.normalization ?? ({})

    signal correctAsked
    signal photoOpened(string source, Item from)

    padding: 14

    Column {
        width: parent.width
        spacing: 8

        Row {
            width: parent.width
            spacing: 12

            KitIconTile {
                size: 40
                color: card.view.color
                label: card.view.severity === null ? "" : String(card.view.severity)
                icon: Glyphs.frown
            }

            Column {
                width: parent.width - 40 - 12 - (chevron.visible ? chevron.width + 12 : 0)
                spacing: 2

                Text {
                    width: parent.width
                    horizontalAlignment: Text.AlignLeft
                    text: card.view.name
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    color: MTokens.textPrimary
                    font: MText.adjust(MText.body, 16, 600)
                }

                Text {
                    width: parent.width
                    horizontalAlignment: Text.AlignLeft
                    text: card.view.subtitle
                    textFormat: Text.PlainText
                    wrapMode: Text.WordWrap
                    color: MTokens.textSecondary
                    font: MText.adjust(MText.body, 13, 400)
                }

                Row {
                    visible: card.view.hasNormalization === true
                    spacing: 5

                    Text {
                        text: card.reading.corrected ? Glyphs.circleCheck : Glyphs.star
                        textFormat: Text.PlainText
                        color: MTokens.textTertiary
                        font.family: Glyphs.family
                        font.pixelSize: 14
                    }

                    Text {
                        text: card.reading.label ?? ""
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        color: MTokens.textSecondary
                        font: MText.adjust(MText.body, 12.5, 500)
                    }
                }
            }

            Text {
                id: chevron

                visible: card.hasDetails
                anchors.verticalCenter: parent.verticalCenter
                text: Glyphs.chevronDown
                textFormat: Text.PlainText
                color: MTokens.textTertiary
                font.family: Glyphs.family
                font.pixelSize: 18
                rotation: card.view.expanded ? 180 : 0
                Behavior on rotation {
                    NumberAnimation {
                        duration: 260
                        easing.type: Easing.BezierSpline
                        easing.bezierCurve: [0.3, 0.7, 0.4, 1.0, 1, 1]
                    }
                }
            }
        }

        // Opened, the details grow into place and shrink back.
        Item {
            id: details

            objectName: "cardDetails"
            width: parent.width
            height: card.view.expanded === true ? opened.implicitHeight : 0
            visible: details.height > 0
            clip: true

            Behavior on height {
                NumberAnimation {
                    duration: 260
                    easing.type: Easing.BezierSpline
                    easing.bezierCurve: [0.3, 0.7, 0.4, 1.0, 1, 1]
                }
            }

            Column {
                id: opened

                width: parent.width
                spacing: 10

                Text {
                    visible: card.view.note !== ""
                    width: parent.width
                    text: card.view.note
                    textFormat: Text.PlainText
                    wrapMode: Text.WordWrap
                    color: MTokens.textPrimary
                    font: MText.adjust(MText.body, 14, 400)
                    lineHeight: 1.4
                }

                Column {
                    visible: card.view.hasNormalization === true
                    width: parent.width
                    spacing: 6

                    Text {
                        width: parent.width
                        text: card.reading.wrote ?? ""
                        textFormat: Text.PlainText
                        wrapMode: Text.WordWrap
                        color: MTokens.textTertiary
                        font.pixelSize: 13
                        lineHeight: 1.35
                    }

                    Flow {
                        width: parent.width
                        spacing: 6

                        Repeater {
                            model: card.reading.chips ?? []

                            Rectangle {
                                id: chip

                                required property string modelData

                                width: chipText.implicitWidth + 16
                                height: chipText.implicitHeight + 8
                                radius: 8
                                color: MTokens.surfaceMuted

                                Text {
                                    id: chipText

                                    anchors.centerIn: parent
                                    text: chip.modelData
                                    textFormat: Text.PlainText
                                    color: MTokens.textSecondary
                                    font: MText.small
                                }
                            }
                        }
                    }

                    AssertionNote {
                        width: parent.width
                        note: card.reading.assertion ?? ""
                    }

                    AppButton {
                        objectName: "correctReading"
                        anchors.right: parent.right
                        flat: true
                        text: "✎ " + (card.reading.action ?? "")
                        onClicked: card.correctAsked()
                    }
                }

                Flow {
                    visible: card.view.photos.length > 0
                    width: parent.width
                    spacing: 8

                    Repeater {
                        model: card.view.photos

                        NetworkPhotoThumb {
                            required property var modelData

                            source: modelData.source
                            size: 72
                            onOpened: (source, from) => card.photoOpened(source, from)
                        }
                    }
                }
            }
        }
    }
}
