pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zivazivu.Ai
import Zivazivu.L10n
import Zivazivu.Theme
import Zivazivu.Widgets

// What the assistant remembers, loaded anew at each opening; each fact can
// be forgotten at once.
GlassSheet {
    id: root

    property MemorySheetState memory: null

    onAboutToShow: {
        root.memory = memoryState.createObject(root);
        root.memory.load();
    }
    onClosed: {
        root.memory.destroy();
        root.memory = null;
    }

    Component {
        id: memoryState

        MemorySheetState {}
    }

    // Forgetting one fact leaves the others, and the list's place, as they were.
    KeyedListModel {
        id: facts

        views: root.memory ? root.memory.facts : []
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 8

        Text {
            Layout.fillWidth: true
            text: L10n.t.acsCeAmRetinut
            textFormat: Text.PlainText
            font.pixelSize: 17
            font.weight: Font.Bold
            color: AiPalette.text
        }

        Text {
            Layout.fillWidth: true
            text: L10n.t.acsDoarCeAiConfirmatTu
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
            font.pixelSize: 12
            color: AiPalette.secondary
        }

        Text {
            visible: root.memory !== null && root.memory.content === "error"
            text: L10n.t.acsNuAmPututIncarcaLista
            textFormat: Text.PlainText
            color: AiPalette.error
        }

        KitBusyIndicator {
            Layout.alignment: Qt.AlignHCenter
            visible: root.memory !== null && root.memory.content === "loading"
            running: visible
            color: AiPalette.secondary
        }

        Text {
            visible: root.memory !== null && root.memory.content === "empty"
            text: L10n.t.acsNimicRetinutInca
            textFormat: Text.PlainText
            color: AiPalette.secondary
        }

        ListView {
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.preferredHeight: contentHeight
            visible: root.memory !== null && root.memory.content === "shown"
            clip: true
            spacing: 6
            model: facts

            delegate: RowLayout {
                id: fact

                required property var view

                width: ListView.view.width
                spacing: 10

                Text {
                    Layout.alignment: Qt.AlignTop
                    text: AiGlyphs.bookmark
                    textFormat: Text.PlainText
                    font.family: Glyphs.family
                    font.pixelSize: 16
                    color: AiPalette.primary
                }

                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 2

                    Text {
                        Layout.fillWidth: true
                        text: fact.view.text
                        textFormat: Text.PlainText
                        wrapMode: Text.WordWrap
                        font.pixelSize: 14
                        color: AiPalette.text
                    }

                    Text {
                        Layout.fillWidth: true
                        visible: text !== ""
                        text: fact.view.details
                        textFormat: Text.PlainText
                        wrapMode: Text.WordWrap
                        font.pixelSize: 12
                        color: AiPalette.dim
                    }
                }

                GlassToolButton {
                    glyph: Glyphs.trash
                    tip: L10n.t.recAllergyForget
                    onClicked: root.memory.forget(fact.view.id)
                }
            }
        }
    }
}
