pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import Zivazivu.Features.Medications
import Zivazivu.Features.Scan
import Zivazivu.L10n
import Zivazivu.Theme

// The scan's sheet: collect a few photos, then say what they show. It
// reports one of `asSymptom`, `asMeal` or `scanned` and closes; dismissed,
// it reports nothing.
MedSheet {
    id: root

    signal asSymptom(var photos)
    signal asMeal(var photo)
    signal scanned(var extraction)

    readonly property var pictures: ({
            food: "explore/calorii",
            symptom: "quick_add/simptom",
            medication: "quick_add/medicament",
            document: "quick_add/document",
            unsure: "quick_add/intrebare"
        })

    closePolicy: sheet.busy ? Popup.NoAutoClose : Popup.CloseOnEscape | Popup.CloseOnPressOutside
    onAboutToShow: sheet.open()
    onOpened: {
        const tile = tiles.itemAt(0) as ScanKindTile;
        if (sheet.photoCount === 0)
            hero.forceActiveFocus();
        else if (tile)
            tile.forceActiveFocus();
    }

    ScanCaptureSheetState {
        id: sheet

        onAsSymptom: photos => {
            root.asSymptom(photos);
            root.close();
        }
        onAsMeal: photo => {
            root.asMeal(photo);
            root.close();
        }
        onScanned: extraction => {
            root.scanned(extraction);
            root.close();
        }
    }

    Column {
        width: parent.width
        spacing: 12

        Text {
            text: L10n.t.dsScaneaza
            textFormat: Text.PlainText
            color: MTokens.textPrimary
            font: MText.adjust(MText.body, 18, 700)
        }

        Text {
            width: parent.width
            visible: sheet.quotaLine !== ""
            text: sheet.quotaLine
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            color: sheet.exhausted ? MedColors.error : MTokens.textSecondary
            font: MText.adjust(MText.body, 13, 400)
        }

        AbstractButton {
            id: hero

            objectName: "scan-hero"
            width: parent.width
            height: 150
            visible: sheet.photoCount === 0
            enabled: sheet.canAdd
            opacity: enabled ? 1 : 0.55
            Accessible.name: L10n.t.scsAlegeFisier
            onClicked: sheet.add()

            background: Rectangle {
                radius: 20
                color: MTokens.surfaceMuted
                border.width: hero.visualFocus ? 2 : 0
                border.color: MTokens.accent
            }

            contentItem: Column {
                spacing: 8
                topPadding: 16

                Rectangle {
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 48
                    height: 48
                    radius: 24
                    gradient: Gradient {
                        GradientStop { position: 0; color: MedColors.scanStart }
                        GradientStop { position: 1; color: MedColors.scanEnd }
                    }

                    Text {
                        textFormat: Text.PlainText
                        anchors.centerIn: parent
                        text: Glyphs.camera
                        font.family: Glyphs.family
                        font.pixelSize: 22
                        color: MedColors.onScan
                    }
                }

                Text {
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: L10n.t.scsAlegeFisier
                    textFormat: Text.PlainText
                    color: MTokens.textPrimary
                    font: MText.adjust(MText.body, 15, 600)
                }

                Text {
                    width: hero.width - 32
                    anchors.horizontalCenter: parent.horizontalCenter
                    horizontalAlignment: Text.AlignHCenter
                    text: L10n.t.scsFaPozeCutiilorDeMedicamente + L10n.t.scsRecunoastemNoiCeEIn
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    color: MTokens.textSecondary
                    font: MText.adjust(MText.body, 12.5, 400)
                }
            }
        }

        Flickable {
            width: parent.width
            height: 120
            visible: sheet.photoCount > 0
            contentWidth: strip.width
            flickableDirection: Flickable.HorizontalFlick
            clip: true

            Row {
                id: strip

                spacing: 8

                Repeater {
                    model: sheet.photos

                    ScanPhotoCard {
                        required property var modelData
                        required property int index

                        source: modelData.source
                        number: modelData.number
                        busy: sheet.busy
                        onRemoved: sheet.remove(index)
                    }
                }

                AbstractButton {
                    id: more

                    objectName: "scan-add"
                    width: 96
                    height: 120
                    enabled: sheet.canAdd
                    opacity: enabled ? 1 : 0.5
                    Accessible.name: L10n.t.scsAlegeFisier
                    onClicked: sheet.add()

                    background: Rectangle {
                        radius: 16
                        color: MTokens.surfaceMuted
                        border.width: more.visualFocus ? 2 : 0.5
                        border.color: more.visualFocus ? MTokens.accent : MTokens.hairline
                    }

                    contentItem: Column {
                        topPadding: 28
                        spacing: 8

                        Text {
                            anchors.horizontalCenter: parent.horizontalCenter
                            textFormat: Text.PlainText
                            text: Glyphs.plus
                            font.family: Glyphs.family
                            font.pixelSize: 22
                            color: MTokens.accent
                        }

                        Text {
                            width: more.width - 8
                            anchors.horizontalCenter: parent.horizontalCenter
                            horizontalAlignment: Text.AlignHCenter
                            textFormat: Text.PlainText
                            text: L10n.t.scsAlegeFisier
                            wrapMode: Text.Wrap
                            color: MTokens.textPrimary
                            font: MText.adjust(MText.caption, 12, 600)
                        }
                    }
                }
            }
        }

        Text {
            width: parent.width
            visible: sheet.photoCount > 0
            horizontalAlignment: Text.AlignHCenter
            text: sheet.busy && sheet.progress !== "" ? sheet.progress : L10n.t.scsCeEInPoza
            textFormat: Text.PlainText
            color: MTokens.textSecondary
            font: MText.body
        }

        Text {
            objectName: "scan-error"
            width: parent.width
            visible: sheet.error !== ""
            horizontalAlignment: Text.AlignHCenter
            text: sheet.error
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            color: MedColors.error
            font: MText.body
        }

        Row {
            width: parent.width
            spacing: 4

            Repeater {
                id: tiles

                model: sheet.kinds

                ScanKindTile {
                    required property var modelData

                    width: (parent.width - 16) / 5
                    text: modelData.label
                    picture: root.pictures[modelData.kind] ?? ""
                    enabled: modelData.enabled
                    spinning: sheet.chosenKind === modelData.kind
                    onClicked: sheet.choose(modelData.kind)
                }
            }
        }
    }
}
