pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import Zivazivu.Features.Symptoms
import Zivazivu.L10n
import Zivazivu.Theme
import Zivazivu.Widgets

// What symptom a note really is: the vocabulary searched as the user types,
// one code picked and saved; `corrected` hands back the note as the server
// now has it. Closed without saving, it changes nothing.
Popup {
    id: root

    signal corrected(var entry)

    // A SymptomEntry from the page's or the viewer's state.
    function show(entry: var): void {
        search.text = "";
        sheet.entry = entry;
        root.open();
        search.forceActiveFocus();
    }

    parent: Overlay.overlay
    x: ((parent ? parent.width : 0) - root.width) / 2
    y: (parent ? parent.height : 0) - root.height
    width: Math.min(620, parent ? parent.width : 620)
    height: (parent ? parent.height : 600) * 0.78
    modal: true
    focus: true
    padding: 20
    background: Rectangle {
        color: MTokens.surface
        radius: 24
    }

    NormalizationSheetState {
        id: sheet

        onSaved: entry => {
            root.corrected(entry);
            root.close();
        }
    }

    Column {
        id: top

        width: parent.width
        spacing: 10

        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 36
            height: 4
            radius: 2
            color: MTokens.hairline
        }

        Text {
            width: parent.width
            text: L10n.t.nsCeSimptomEDeFapt
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
            color: MTokens.textPrimary
            font: MText.adjust(MText.title, MText.title.pixelSize, 700)
        }

        Text {
            width: parent.width
            text: sheet.wrote
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
            color: MTokens.textSecondary
            font: MText.small
        }

        KitTextField {
            id: search

            objectName: "codeSearch"
            width: parent.width
            placeholderText: L10n.t.nsCautaExCapGreataTuse
            onTextEdited: sheet.search(search.text)
            Keys.onDownPressed: list.forceActiveFocus()
        }

        Text {
            visible: sheet.error !== ""
            width: parent.width
            text: sheet.error
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
            color: SeverityPalette.dangerText
            font: MText.small
        }
    }

    KitBusyIndicator {
        anchors.centerIn: list
        visible: !sheet.loaded
        running: visible
    }

    ListView {
        id: list

        anchors.top: top.bottom
        anchors.topMargin: 8
        anchors.bottom: saveButton.top
        anchors.bottomMargin: 10
        width: parent.width
        visible: sheet.loaded
        clip: true
        model: sheet.options
        keyNavigationEnabled: true

        delegate: ItemDelegate {
            id: row

            required property var modelData
            required property int index

            width: ListView.view.width
            highlighted: ListView.isCurrentItem && list.activeFocus
            onClicked: sheet.select(row.modelData.code)
            Keys.onSpacePressed: sheet.select(row.modelData.code)

            contentItem: Row {
                spacing: 12

                Text {
                    width: 64
                    text: row.modelData.code
                    textFormat: Text.PlainText
                    color: row.modelData.selected ? MTokens.accent : MTokens.textTertiary
                    font: MText.adjust(MText.body, 14, 600)
                }

                Text {
                    width: row.width - 64 - 12 - 56
                    text: row.modelData.label
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    color: MTokens.textPrimary
                    font: MText.adjust(MText.body, 14, row.modelData.selected ? 600 : 400)
                }

                Text {
                    visible: row.modelData.selected
                    text: Glyphs.circleCheck
                    textFormat: Text.PlainText
                    color: MTokens.accent
                    font.family: Glyphs.family
                    font.pixelSize: 18
                }
            }
        }
    }

    AppButton {
        id: saveButton

        objectName: "saveCorrection"
        anchors.bottom: parent.bottom
        width: parent.width
        highlighted: true
        enabled: sheet.canSave
        text: sheet.saving ? "…" : L10n.t.nsSalveazaCorectia
        onClicked: sheet.save()
    }
}
