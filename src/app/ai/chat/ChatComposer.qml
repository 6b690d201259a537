pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zivazivu.Ai
import Zivazivu.Features.Shell
import Zivazivu.L10n
import Zivazivu.Theme
import Zivazivu.Widgets

// The foot of the chat: the files waiting to go, the attach, dictate and
// send buttons, and the question field or, while recording, the level.
ColumnLayout {
    id: root

    required property AiChatScreenState screen
    // False while the period's messages are used up.
    property bool allowed: true

    readonly property QuickCaptureState capture: root.screen.composer
    readonly property bool busy: root.screen.sending || root.screen.streaming
    readonly property bool rightToLeft: root.LayoutMirroring.enabled

    function focusField(): void {
        field.forceActiveFocus();
    }

    spacing: 0

    Connections {
        target: root.capture

        function onTextReplaced(): void {
            field.text = root.capture.text;
            field.cursorPosition = field.length;
            field.forceActiveFocus();
        }

        function onTextChanged(): void {
            if (field.text !== root.capture.text)
                field.text = root.capture.text;
        }
    }

    ListView {
        Layout.fillWidth: true
        Layout.preferredHeight: 70
        Layout.bottomMargin: 8
        visible: root.capture.attachments.length > 0
        orientation: ListView.Horizontal
        spacing: 8
        clip: true
        topMargin: 6
        model: root.capture.attachments

        delegate: Item {
            id: tile

            required property var modelData
            required property int index

            width: 70
            height: 64

            Rectangle {
                width: 64
                height: 64
                anchors.bottom: parent.bottom
                radius: 14
                color: MTokens.at(AiPalette.white, 0.12)
                layer.enabled: tile.modelData.isImage
                layer.effect: RoundedMask {
                    radius: 14
                }

                KnownImage {
                    anchors.fill: parent
                    visible: tile.modelData.isImage
                    picture: tile.modelData.source ?? ""
                    // Decoded at tile size, off the UI thread.
                    sourceSize.width: 128
                    sourceSize.height: 128
                    asynchronous: true
                    fillMode: Image.PreserveAspectCrop
                }

                Text {
                    anchors.centerIn: parent
                    visible: !tile.modelData.isImage
                    text: Glyphs.fileText
                    textFormat: Text.PlainText
                    font.family: Glyphs.family
                    font.pixelSize: 26
                    color: AiPalette.text
                }
            }

            RoundButton {
                x: root.rightToLeft ? 0 : 64 - 22 + 6
                y: 0
                width: 22
                height: 22
                padding: 0
                text: Glyphs.cross
                font.family: Glyphs.family
                font.pixelSize: 14
                palette.button: AiPalette.white
                palette.buttonText: AiPalette.ink
                Accessible.name: L10n.t.trClose
                onClicked: root.capture.remove(tile.index)
            }
        }
    }

    RowLayout {
        Layout.fillWidth: true

        Item {
            Layout.fillWidth: true
        }

        GlassRoundButton {
            glyph: Glyphs.plus
            text: L10n.t.ccAtaseaza
            badge: root.capture.attachments.length
            enabled: root.allowed && !root.capture.recording
            onClicked: root.capture.attach()
        }

        Item {
            Layout.fillWidth: true
        }

        GlassRoundButton {
            glyph: root.capture.recording ? ShellGlyphs.stop : ShellGlyphs.mic
            text: root.capture.recording ? L10n.t.ccAscult : root.capture.transcribing ? L10n.t.ccTranscriu : L10n.t.ccDicteaza
            accent: AiPalette.error
            active: root.capture.recording
            busy: root.capture.transcribing
            enabled: root.allowed && !root.busy && !root.capture.transcribing
            onClicked: root.capture.toggleDictation()
        }

        Item {
            Layout.fillWidth: true
        }

        GlassRoundButton {
            glyph: ShellGlyphs.arrowUp
            text: root.busy ? L10n.t.ccTrimit : L10n.t.pipTrimite
            active: root.screen.canSend
            busy: root.busy
            enabled: root.screen.canSend
            onClicked: root.screen.send()
        }

        Item {
            Layout.fillWidth: true
        }
    }

    GlassCard {
        Layout.topMargin: 12
        Layout.fillWidth: true
        radius: 26
        leftPadding: root.rightToLeft ? 8 : 16
        rightPadding: root.rightToLeft ? 16 : 8
        topPadding: 4
        bottomPadding: 4
        tintOpacity: root.capture.recording ? 0.20 : 0.14

        RowLayout {
            anchors.fill: parent
            spacing: 4

            RowLayout {
                Layout.fillWidth: true
                Layout.topMargin: 12
                Layout.bottomMargin: 12
                visible: root.capture.recording
                spacing: 4

                Repeater {
                    model: 5

                    delegate: Rectangle {
                        required property int index
                        readonly property real weight: 0.6 + 0.1 * ((7 * index) % 5)

                        Layout.alignment: Qt.AlignVCenter
                        implicitWidth: 4
                        implicitHeight: 8 + 18 * Math.min(1, Math.max(0, root.capture.level * weight))
                        radius: 2
                        color: AiPalette.error
                        Behavior on implicitHeight {
                            NumberAnimation {
                                duration: 120
                            }
                        }
                    }
                }

                Text {
                    Layout.fillWidth: true
                    Layout.leftMargin: 8
                    text: L10n.t.ccAscultApasaDinNouCand
                    textFormat: Text.PlainText
                    wrapMode: Text.WordWrap
                    font.pixelSize: 14
                    color: AiPalette.secondary
                }
            }

            ScrollView {
                Layout.fillWidth: true
                Layout.maximumHeight: 16 * 1.35 * 5 + 16
                visible: !root.capture.recording

                TextArea {
                    id: field

                    objectName: "chatInput"

                    placeholderText: root.capture.transcribing ? L10n.t.ccTranscriu2 : L10n.t.ccIntreabaOriceDespreSanatate
                    placeholderTextColor: AiPalette.dim
                    color: AiPalette.text
                    textFormat: TextEdit.PlainText
                    wrapMode: TextEdit.Wrap
                    readOnly: !root.allowed || root.capture.transcribing
                    font.pixelSize: 16
                    background: null
                    onTextChanged: {
                        if (root.capture.text !== field.text)
                            root.capture.text = field.text;
                    }
                    Keys.onPressed: event => {
                        event.accepted = root.screen.keyPressed(event.key, event.modifiers, field.inputMethodComposing);
                    }
                }
            }

            GlassToolButton {
                Layout.alignment: Qt.AlignBottom
                visible: root.capture.text.trim() !== "" && !root.capture.recording
                glyph: Glyphs.cross
                tip: L10n.t.ccStergeTextul
                onClicked: root.capture.text = ""
            }
        }
    }
}
