pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zivazivu.Ai
import Zivazivu.Features.Shell
import Zivazivu.L10n
import Zivazivu.State
import Zivazivu.Theme
import Zivazivu.Widgets

// The route "/chat": one conversation with the assistant about the record
// of one person, streamed in as it is written; from 900 wide the person's
// conversations stay at the side.
Item {
    id: root

    readonly property bool wide: root.windowWidth >= 900
    readonly property bool rightToLeft: root.LayoutMirroring.enabled
    readonly property real windowWidth: root.Window.window ? root.Window.window.width : root.width

    function scrollToEnd(): void {
        if (!list.visible)
            return;
        scroll.stop();
        // Rows added since the last frame count in the height.
        list.forceLayout();
        scroll.to = Math.max(list.originY, list.originY + list.contentHeight - list.height);
        scroll.start();
    }

    Component.onCompleted: firstFrame.start()
    // Made anew after a sign-in, the shell can let go of the screen while
    // it is shown: nothing under the window's buttons is dark after it.
    Component.onDestruction: {
        AppNotice.clearance = 0;
        WindowStripBackdrop.darkArea = Qt.rect(0, 0, 0, 0);
    }
    onVisibleChanged: {
        if (root.visible)
            chat.takePrompt();
    }

    AiChatScreenState {
        id: chat

        // After the next frame, once the list has laid the change out.
        onScrollToEnd: scrollLater.restart()
        onSwitchAsked: question => switchSheet.open({ question: question })
    }

    PersonSwitcherState {
        id: switcher

        orPreferred: true
    }

    // A notice shows above the composer, where it would take the clicks
    // meant for it: from the composer's top to the window's bottom.
    Binding {
        target: AppNotice
        property: "clearance"
        when: root.visible && root.Window.window !== null
        value: root.Window.height - root.mapToItem(null, 0, root.height).y + root.height - (panes.y + mainColumn.y + composer.y)
    }

    // The sky is dark in either theme: the window's own buttons over it
    // draw light.
    Binding {
        target: WindowStripBackdrop
        property: "darkArea"
        when: root.visible && root.Window.window !== null
        value: root.mapToItem(null, 0, 0, root.width, root.height)
    }

    Timer {
        id: scrollLater

        interval: 0
        onTriggered: root.scrollToEnd()
    }

    // Once the screen is laid out.
    Timer {
        id: firstFrame

        interval: 0
        onTriggered: chat.start()
    }

    AiGlassBackground {
        id: sky

        anchors.fill: parent
    }

    // The messages scroll over the sky: they share one blurred picture of it.
    FrostedBackdrop {
        id: skyFrost

        anchors.fill: sky
        source: sky
    }

    RowLayout {
        id: panes

        anchors.fill: parent
        anchors.margins: 12
        spacing: 12

        GlassCard {
            Layout.preferredWidth: 300
            Layout.fillHeight: true
            visible: root.wide
            radius: 26
            padding: 16
            tintOpacity: 0.10
            backdrop: sky

            ConversationList {
                anchors.fill: parent
                conversations: chat.conversations
                currentId: chat.conversationId
                onStarted: chat.newConversation()
                onOpened: id => chat.openConversation(id)
                onDeleted: id => chat.deleteConversation(id)
            }
        }

        ColumnLayout {
            id: mainColumn

            Layout.fillWidth: true
            Layout.fillHeight: true
            spacing: 8

            RowLayout {
                Layout.fillWidth: true
                spacing: 8

                ChatProfilePill {
                    Layout.fillWidth: true
                    Layout.maximumWidth: implicitWidth
                    people: switcher
                    onPickRequested: picker.open({})
                }

                Item {
                    Layout.fillWidth: true
                }

                GlassIconButton {
                    id: menuButton

                    objectName: "chatMenuButton"

                    glyph: Glyphs.ellipsisVertical
                    tooltip: L10n.t.acsMaiMulte
                    popupOpen: menu.opened
                    // Its end under the button's end, so that it opens toward the window.
                    onClicked: menu.popup(menuButton, root.rightToLeft ? 0 : menuButton.width - menu.width, menuButton.height + 4)
                }
            }

            Item {
                Layout.fillWidth: true
                Layout.fillHeight: true

                EmptyState {
                    anchors.fill: parent
                    visible: chat.empty && !chat.failedTurn
                    body: chat.emptyText
                }

                ListView {
                    id: list

                    anchors.fill: parent
                    visible: !(chat.empty && !chat.failedTurn)
                    clip: true
                    spacing: 12
                    model: chat.messages
                    reuseItems: false
                    boundsBehavior: Flickable.StopAtBounds
                    activeFocusOnTab: true
                    ScrollBar.vertical: ScrollBar {}

                    NumberAnimation {
                        id: scroll

                        target: list
                        property: "contentY"
                        duration: 250
                        easing.type: Easing.BezierSpline
                        easing.bezierCurve: Motion.easeOutCubic
                    }

                    // A message, the failed question's card or the due check-in;
                    // only the one the row holds is made.
                    delegate: Item {
                        id: entry

                        required property var view
                        // The centred column the messages and cards share.
                        readonly property real column: Math.min(entry.width, 820)
                        readonly property real columnX: (entry.width - entry.column) / 2

                        width: ListView.view.width
                        height: childrenRect.height

                        Repeater {
                            model: entry.view.kind === "message" ? 1 : 0

                            delegate: MessageBubble {
                                width: entry.column
                                x: entry.columnX
                                view: entry.view
                                maxWidth: chat.bubbleWidthFor(root.windowWidth, entry.view.isUser)
                                backdrop: sky
                                backdropShift: list.contentY
                                frost: skyFrost
                            }
                        }

                        Repeater {
                            model: entry.view.kind === "failed" ? 1 : 0

                            delegate: FailedTurnCard {
                                width: Math.min(chat.bubbleWidthFor(root.windowWidth, false), entry.column)
                                x: entry.columnX + (root.rightToLeft ? entry.column - width : 0)
                                sending: entry.view.sending
                                backdrop: sky
                                backdropShift: list.contentY
                                onRetried: chat.retry()
                            }
                        }

                        Repeater {
                            model: entry.view.kind === "checkin" ? 1 : 0

                            delegate: SymptomUpdateCard {
                                width: Math.min(chat.bubbleWidthFor(root.windowWidth, false), entry.column)
                                x: entry.columnX + (root.rightToLeft ? entry.column - width : 0)
                                proposal: entry.view.proposal
                                backdrop: sky
                                backdropShift: list.contentY
                            }
                        }
                    }
                }
            }

            Text {
                Layout.fillWidth: true
                visible: chat.quotaText !== ""
                text: chat.quotaText
                textFormat: Text.PlainText
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                font.pixelSize: 12
                color: chat.quotaExhausted ? AiPalette.error : AiPalette.secondary
            }

            ChatComposer {
                id: composer

                objectName: "chatComposer"
                Layout.fillWidth: true
                Layout.maximumWidth: 820
                Layout.alignment: Qt.AlignHCenter
                screen: chat
                allowed: !chat.quotaExhausted
            }
        }
    }

    Menu {
        id: menu

        objectName: "chatMenu"
        // Kept inside the window, whatever the button's place.
        margins: 8

        background: Rectangle {
            implicitWidth: 240
            radius: 16
            color: AiPalette.menu
            border.width: 1
            border.color: MTokens.at(AiPalette.white, 0.16)
        }

        MenuRow {
            glyph: Glyphs.plus
            text: L10n.t.acsConversatieNoua
            onTriggered: chat.newConversation()
        }

        MenuRow {
            glyph: Glyphs.history
            text: L10n.t.acsConversatiile
            onTriggered: conversationSheet.open({})
        }

        MenuRow {
            glyph: AiGlyphs.bookmark
            text: L10n.t.acsCeAmRetinut
            onTriggered: memorySheet.open({})
        }
    }

    component MenuRow: MenuItem {
        id: row

        property string glyph: ""

        implicitHeight: 48

        contentItem: RowLayout {
            spacing: 12

            Text {
                text: row.glyph
                textFormat: Text.PlainText
                font.family: Glyphs.family
                font.pixelSize: 18
                color: AiPalette.text
            }

            Text {
                Layout.fillWidth: true
                text: row.text
                textFormat: Text.PlainText
                font.pixelSize: 15
                color: AiPalette.text
            }
        }

        background: Rectangle {
            radius: 10
            color: row.highlighted ? MTokens.at(AiPalette.white, 0.10) : "transparent"
        }
    }

    // The sheets are made when first asked for.
    OnDemandPopup {
        id: conversationSheet

        parentItem: root
        popup: ConversationSheet {
            screen: chat
        }
    }

    OnDemandPopup {
        id: memorySheet

        parentItem: root
        popup: MemorySheet {}
    }

    OnDemandPopup {
        id: picker

        parentItem: root
        popup: PersonPickerSheet {
            people: switcher
        }
    }

    OnDemandPopup {
        id: switchSheet

        parentItem: root
        popup: PersonSwitchSheet {
            onAnswered: choice => chat.answerSwitch(choice)
        }
    }
}
