pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zivazivu.Theme
import Zivazivu.Widgets
import Zivazivu.L10n
import Zivazivu.Features.Shell

// The free-text composer for the assistant: a one-line capsule that
// expands into the field with dictation, attachments and the send button.
// The owner holds `expanded` and takes what is sent.
Item {
    id: root

    property bool expanded: false

    signal expandRequested(bool expand)
    signal sent(string text, var attachments)

    implicitHeight: root.expanded ? composer.implicitHeight : capsule.height
    clip: true

    Behavior on implicitHeight {
        NumberAnimation {
            duration: 260
            easing.type: Easing.BezierSpline
            easing.bezierCurve: [0.3, 0.7, 0.4, 1.0, 1, 1]
        }
    }

    QuickCaptureState {
        id: capture

        onOpenRequested: focus => root.open(focus)
        onFocusReleased: field.focus = false
        onTextReplaced: {
            field.text = capture.text;
            field.cursorPosition = field.length;
        }
        onSent: (text, attachments) => root.sent(text, attachments)
    }

    function open(withFocus: bool): void {
        if (!root.expanded)
            root.expandRequested(true);
        if (withFocus)
            field.forceActiveFocus();
    }

    Rectangle {
        id: capsule

        objectName: "quick-capture-capsule"
        visible: !root.expanded
        width: root.width
        height: 52
        radius: 26
        color: MTokens.surfaceMuted
        Accessible.role: Accessible.Button
        Accessible.name: L10n.t.qasSpuneMiCeSaIntamplat

        TapButton {
            id: openCapture

            anchors.fill: parent
            Accessible.name: L10n.t.qasSpuneMiCeSaIntamplat
            onClicked: root.open(true)
        }

        FocusRing {
            control: openCapture
            controlRadius: capsule.radius
        }

        RowLayout {
            anchors.fill: parent
            anchors.leftMargin: 16
            anchors.rightMargin: 8
            spacing: 10

            Sparkle {
                size: 18
            }

            Text {
                Layout.fillWidth: true
                text: L10n.t.qasSpuneMiCeSaIntamplat
                textFormat: Text.PlainText
                elide: Text.ElideRight
                maximumLineCount: 1
                color: MTokens.textSecondary
                font.family: "Inter"
                font.pixelSize: 15
            }

            RoundTool {
                glyph: ShellGlyphs.mic
                label: L10n.t.ccDicteaza
                onTapped: capture.toggleDictation()
            }
        }
    }

    Column {
        id: composer

        objectName: "quick-capture-open"
        visible: root.expanded
        width: root.width
        spacing: 10

        Rectangle {
            width: parent.width
            height: box.implicitHeight + 24
            radius: 22
            color: MTokens.surfaceMuted

            ColumnLayout {
                id: box

                anchors.fill: parent
                anchors.margins: 12
                spacing: 8

                ListeningRow {
                    Layout.fillWidth: true
                    visible: capture.recording
                    level: capture.level
                }

                ScrollView {
                    Layout.fillWidth: true
                    Layout.preferredHeight: Math.min(Math.max(field.implicitHeight, 2 * 21.4), 6 * 21.4)
                    visible: !capture.recording

                    TextArea {
                        id: field

                        objectName: "quickCaptureField"
                        padding: 0
                        background: null
                        wrapMode: TextEdit.Wrap
                        enabled: !capture.transcribing
                        color: MTokens.textPrimary
                        font.family: "Inter"
                        font.pixelSize: 16
                        placeholderText: capture.transcribing ? L10n.t.ccTranscriu2 : L10n.t.qasExempluCapturare
                        placeholderTextColor: MTokens.textTertiary
                        onTextChanged: capture.text = field.text
                        Keys.onPressed: event => {
                            if ((event.key === Qt.Key_Return || event.key === Qt.Key_Enter) && !(event.modifiers & Qt.ShiftModifier)) {
                                event.accepted = true;
                                capture.send();
                            }
                        }

                        NoteLengthLimit {}
                    }
                }

                Flow {
                    Layout.fillWidth: true
                    visible: capture.attachments.length > 0
                    spacing: 6

                    Repeater {
                        model: capture.attachments

                        delegate: AttachmentChip {
                            required property var modelData
                            required property int index

                            name: modelData.name
                            isImage: modelData.isImage
                            source: modelData.source ?? ""
                            onRemoved: capture.remove(index)
                        }
                    }
                }

                RowLayout {
                    Layout.fillWidth: true
                    spacing: 8

                    RoundTool {
                        glyph: capture.recording ? ShellGlyphs.stop : ShellGlyphs.mic
                        label: L10n.t.ccDicteaza
                        active: capture.recording
                        busy: capture.transcribing
                        available: !capture.transcribing
                        onTapped: capture.toggleDictation()
                    }

                    RoundTool {
                        objectName: "quickCaptureAttach"
                        glyph: ShellGlyphs.paperclip
                        label: L10n.t.ccAtaseaza
                        available: !capture.recording
                        onTapped: capture.attach()
                    }

                    Item {
                        Layout.fillWidth: true
                    }

                    SendButton {
                        visible: capture.hasInput || capture.recording || capture.transcribing
                        ready: capture.canSend
                        onTapped: capture.send()
                    }

                    Text {
                        visible: !(capture.hasInput || capture.recording || capture.transcribing)
                        text: L10n.t.qasInapoiLaCategorii
                        textFormat: Text.PlainText
                        color: MTokens.accent
                        font.family: "Inter"
                        font.pixelSize: 12
                        font.weight: Font.DemiBold

                        TapButton {
                            id: backToCategories

                            anchors.fill: parent
                            Accessible.name: L10n.t.qasInapoiLaCategorii
                            onClicked: {
                                field.focus = false;
                                root.expandRequested(false);
                            }
                        }

                        FocusRing {
                            control: backToCategories
                            controlRadius: 4
                        }
                    }
                }
            }
        }

        Row {
            width: parent.width
            spacing: 8

            Sparkle {
                size: 14
            }

            Text {
                width: parent.width - 22
                text: capture.errorText !== "" ? capture.errorText : L10n.t.qasAsistentulPropune
                textFormat: Text.PlainText
                wrapMode: Text.WordWrap
                lineHeight: 1.35
                color: capture.errorText !== "" ? KitPalette.danger : MTokens.textSecondary
                font.family: "Inter"
                font.pixelSize: 12
            }
        }
    }
}
