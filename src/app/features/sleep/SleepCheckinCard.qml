pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zivazivu.Features.Sleep
import Zivazivu.L10n
import Zivazivu.Theme
import Zivazivu.Widgets

// "How did you sleep?" on a small night sky. On the sleep screen it always
// shows the question or today's answer; on the home page (`transientForm`) it
// shows only while the question waits and after an answer, then folds away.
Item {
    id: root

    property bool transientForm: false
    property real topSpacing: 0
    readonly property alias checkin: card
    readonly property var answer: card.answer
    readonly property bool wide: sky.width - 36 >= 640

    implicitHeight: card.shown ? root.topSpacing + sky.height : 0
    opacity: card.shown ? 1 : 0
    visible: root.opacity > 0
    clip: true

    Behavior on implicitHeight {
        NumberAnimation {
            duration: 420
            easing.type: Easing.OutCubic
        }
    }

    Behavior on opacity {
        NumberAnimation {
            duration: 260
        }
    }

    Component.onCompleted: card.start()

    SleepCheckinCardState {
        id: card

        transientForm: root.transientForm
    }

    Item {
        id: sky

        y: root.topSpacing
        width: root.width
        height: (card.answeredView ? answered.implicitHeight : question.implicitHeight) + 32

        SoftShadow {
            color: SleepColors.shadow
            radius: 24
            blur: 18
            offsetY: 6
        }

        SleepSkyPainter {
            id: painter

            objectName: "sky"
            anchors.fill: parent
            moon: !card.answeredView
            mirrored: painter.LayoutMirroring.enabled
        }

        GridLayout {
            id: question

            x: 18
            y: 16
            width: parent.width - 36
            visible: !card.answeredView
            columns: root.wide ? 2 : 1
            columnSpacing: 20
            rowSpacing: 14

            Column {
                objectName: "header"
                Layout.fillWidth: true
                Layout.rightMargin: root.wide ? 0 : 44
                Layout.alignment: Qt.AlignVCenter
                spacing: 4

                Row {
                    width: parent.width
                    spacing: 6

                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        text: Glyphs.sunrise
                        textFormat: Text.PlainText
                        color: SleepColors.caption
                        font.family: Glyphs.family
                        font.pixelSize: 15
                    }

                    Text {
                        width: parent.width - 21
                        horizontalAlignment: Text.AlignLeft
                        text: root.transientForm ? L10n.t.slqGoodMorning : L10n.t.imSigSleep
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        color: SleepColors.caption
                        font.family: "Inter"
                        font.pixelSize: 13
                    }
                }

                Text {
                    width: parent.width
                    horizontalAlignment: Text.AlignLeft
                    text: L10n.t.slqQuestion
                    textFormat: Text.PlainText
                    wrapMode: Text.WordWrap
                    color: SleepColors.starlight
                    font.family: "Inter"
                    font.pixelSize: 21
                }

                Text {
                    width: parent.width
                    horizontalAlignment: Text.AlignLeft
                    text: card.error ? L10n.t.slqError : L10n.t.slqSub
                    textFormat: Text.PlainText
                    wrapMode: Text.WordWrap
                    color: card.error ? SleepColors.error : SleepColors.caption
                    font.family: "Inter"
                    font.pixelSize: 13
                }
            }

            RowLayout {
                id: tiles

                objectName: "tiles"
                Layout.preferredWidth: root.wide ? Math.min(0.58 * question.width, 460) : question.width
                Layout.fillWidth: !root.wide
                spacing: 8

                Repeater {
                    id: tileRepeater

                    model: card.tiles

                    delegate: AnswerTile {
                        required property var modelData

                        objectName: "answer" + modelData.value
                        Layout.fillWidth: true
                        Layout.preferredWidth: 1
                        Layout.fillHeight: true
                        tile: modelData
                        onClicked: card.choose(modelData.value)
                    }
                }
            }
        }

        RowLayout {
            id: answered

            x: 18
            y: 16
            width: parent.width - 36
            visible: card.answeredView
            spacing: 12

            SleepHalo {
                size: 46
                glyphSize: 22
                color: root.answer.color
                glyph: root.answer.icon
            }

            Column {
                Layout.fillWidth: true
                spacing: 2

                Text {
                    width: parent.width
                    text: L10n.t.imSigSleep
                    textFormat: Text.PlainText
                    color: SleepColors.caption
                    font.family: "Inter"
                    font.pixelSize: 13
                }

                Text {
                    width: parent.width
                    text: root.answer.line
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    color: SleepColors.starlight
                    font.family: "Inter"
                    font.pixelSize: 16
                    font.weight: Font.Medium
                }
            }

            Text {
                objectName: "answered"
                visible: root.transientForm
                text: Glyphs.circleCheck
                textFormat: Text.PlainText
                color: SleepColors.done
                font.family: Glyphs.family
                font.pixelSize: 22
            }

            TapButton {
                id: changeButton

                visible: !root.transientForm
                padding: 8
                leftPadding: 14
                rightPadding: 14
                // The keyboard goes on to the answers, which take the row.
                onClicked: {
                    card.change();
                    tileRepeater.itemAt(0).forceActiveFocus(Qt.TabFocusReason);
                }

                background: Rectangle {
                    radius: height / 2
                    color: SleepColors.pill
                }

                contentItem: Text {
                    text: L10n.t.slqChange
                    textFormat: Text.PlainText
                    color: SleepColors.starlight
                    font.family: "Inter"
                    font.pixelSize: 13
                    font.weight: Font.Medium
                }

                FocusRing {
                    control: changeButton
                    controlRadius: changeButton.height / 2
                }
            }
        }
    }
}
