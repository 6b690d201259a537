pragma ComponentBehavior: Bound

import QtQuick
import Zivazivu.Features.Wellbeing
import Zivazivu.L10n
import Zivazivu.Theme
import Zivazivu.Widgets

// The streak's corner card: the seal pops with the count, the headline and
// message, the week from Monday and the shrinking lifetime bar. It stays six
// seconds, paused while the pointer is over it.
Item {
    id: root

    property real enter: 0
    property real pop: 0
    property real life: 0
    property bool closing: false
    readonly property StreakCornerCardState card: cardState

    // Once: a second close, or the end of the lifetime during one, is ignored.
    function close(): void {
        if (root.closing)
            return;
        root.closing = true;
        lifetime.stop();
        entering.stop();
        leaving.start();
    }

    width: Math.min((parent ? parent.width : 392) - 32, 360)
    height: body.implicitHeight
    opacity: root.enter
    transform: Translate {
        x: (1 - root.enter) * 0.12 * root.width * (root.LayoutMirroring.enabled ? -1 : 1)
    }

    StreakCornerCardState {
        id: cardState
    }

    HoverHandler {
        id: hover

        onHoveredChanged: {
            if (hover.hovered)
                lifetime.pause();
            else if (!root.closing)
                lifetime.resume();
        }
    }

    NumberAnimation {
        id: entering

        target: root
        property: "enter"
        from: 0
        to: 1
        duration: 320
        easing.type: Easing.OutCubic
        running: true
    }

    SequentialAnimation {
        running: true

        PauseAnimation {
            duration: 140
        }

        NumberAnimation {
            target: root
            property: "pop"
            from: 0
            to: 1
            duration: 900
        }
    }

    NumberAnimation {
        id: lifetime

        target: root
        property: "life"
        from: 0
        to: 1
        duration: cardState.lifetime
        running: true
        onFinished: root.close()
    }

    NumberAnimation {
        id: leaving

        target: root
        property: "enter"
        to: 0
        duration: 320
        easing.type: Easing.InCubic
        onFinished: cardState.finish()
    }

    Rectangle {
        id: frame

        anchors.fill: parent
        radius: 18
        color: MTokens.surface
        border.width: 0.5
        border.color: MTokens.hairline

        SoftShadow {
            radius: frame.radius
            blur: 30
            offsetY: 12
            color: MTokens.at(KitPalette.shadow, MTokens.dark ? 0.4 : 0.12)
        }
    }

    Item {
        anchors.fill: parent
        layer.enabled: true
        layer.effect: RoundedMask {
            radius: 18
        }

        Column {
            id: body

            width: root.width

            Item {
                width: body.width
                height: 14 + Math.max(56, texts.implicitHeight) + 10

                StreakSeal {
                    id: seal

                    anchors.left: parent.left
                    anchors.leftMargin: 14
                    y: 14
                    size: 56
                    text: cardState.sealText
                    muted: cardState.muted
                    scale: 0.4 + 0.6 * cardState.elasticOut(root.pop)
                }

                Column {
                    id: texts

                    anchors.left: seal.right
                    anchors.leftMargin: 12
                    anchors.right: closeButton.left
                    y: 14
                    spacing: 2

                    Text {
                        width: texts.width
                        text: cardState.headline
                        textFormat: Text.PlainText
                        wrapMode: Text.WordWrap
                        color: MTokens.textPrimary
                        font.pixelSize: 16
                        font.bold: true
                    }

                    Text {
                        width: texts.width
                        text: cardState.message
                        textFormat: Text.PlainText
                        wrapMode: Text.WordWrap
                        maximumLineCount: 2
                        elide: Text.ElideRight
                        lineHeight: 1.3
                        color: MTokens.textSecondary
                        font.pixelSize: 13
                    }
                }

                TapButton {
                    id: closeButton

                    objectName: "streakClose"
                    anchors.right: parent.right
                    anchors.rightMargin: 8
                    y: 10
                    width: 30
                    height: 30
                    Accessible.name: L10n.t.trClose
                    onClicked: root.close()
                    background: Item {}
                    contentItem: Text {
                        // close
                        text: "\ue5cd"
                        textFormat: Text.PlainText
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                        color: MTokens.textTertiary
                        font.family: "Material Icons"
                        font.pixelSize: 18
                    }

                    AppToolTip {
                        visible: closeButton.hovered
                        text: L10n.t.trClose
                        delay: 500
                    }

                    FocusRing {
                        control: closeButton
                        controlRadius: 15
                    }
                }
            }

            Row {
                x: 10
                width: body.width - 20
                bottomPadding: 12

                Repeater {
                    model: cardState.days

                    Column {
                        id: dayColumn

                        required property var modelData

                        width: (body.width - 20) / 7
                        spacing: 4

                        Text {
                            anchors.horizontalCenter: parent.horizontalCenter
                            text: dayColumn.modelData.letter
                            textFormat: Text.PlainText
                            color: dayColumn.modelData.isToday ? MTokens.textPrimary : MTokens.textTertiary
                            font.pixelSize: 11
                            font.weight: dayColumn.modelData.isToday ? Font.Bold : Font.Medium
                        }

                        DayDot {
                            anchors.horizontalCenter: parent.horizontalCenter
                            size: 24
                            mark: dayColumn.modelData.mark
                            day: dayColumn.modelData.day
                            isToday: dayColumn.modelData.isToday
                        }
                    }
                }
            }

            Rectangle {
                width: (1 - root.life) * body.width
                height: 3
                color: MTokens.at(wb.streakGreen, 0.7)
            }
        }
    }

    WbPalette {
        id: wb
    }
}
