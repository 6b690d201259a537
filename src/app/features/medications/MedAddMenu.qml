import QtQuick
import Zivazivu.Features.Medications
import Zivazivu.L10n
import Zivazivu.Theme
import Zivazivu.Widgets

// How to add a medication: scan the boxes (first, the recommended way) or
// type one in. `chosen` carries "scan" or "manual"; a dismissal nothing.
MedSheet {
    id: root

    signal chosen(string choice)

    function choose(choice: string): void {
        root.close();
        root.chosen(choice);
    }

    fill: MTokens.background
    cornerRadius: 28
    onOpened: scan.forceActiveFocus()

    Column {
        width: parent.width
        spacing: 12

        Text {
            text: L10n.t.msAdaugaMedicament
            textFormat: Text.PlainText
            color: MTokens.textPrimary
            font: MText.adjust(MText.title, 20, 700)
        }

        TapButton {
            id: scan

            width: parent.width
            height: 150
            focusPolicy: Qt.StrongFocus
            Accessible.role: Accessible.Button
            Accessible.name: L10n.t.msScaneazaCutia
            onClicked: root.choose("scan")

            background: Rectangle {
                radius: 26
                scale: scan.down ? 0.97 : 1
                gradient: Gradient {
                    orientation: Gradient.Horizontal
                    GradientStop { position: 0; color: MedColors.scanStart }
                    GradientStop { position: 0.5; color: MedColors.scanMiddle }
                    GradientStop { position: 1; color: MedColors.scanEnd }
                }
            }

            FocusRing {
                control: scan
                controlRadius: 26
            }

            Column {
                anchors.left: parent.left
                anchors.leftMargin: 20
                anchors.right: parent.right
                anchors.rightMargin: 148
                anchors.verticalCenter: parent.verticalCenter
                spacing: 6

                Rectangle {
                    width: 28
                    height: 22
                    radius: 11
                    color: MedColors.onScanPill

                    Text {
                        anchors.centerIn: parent
                        text: Glyphs.sparkles
                        textFormat: Text.PlainText
                        color: MedColors.onScan
                        font.family: Glyphs.family
                        font.pixelSize: 14
                    }
                }

                Text {
                    width: parent.width
                    text: L10n.t.msScaneazaCutia
                    textFormat: Text.PlainText
                    color: MedColors.onScan
                    font: MText.adjust(MText.title, 19, 700)
                    wrapMode: Text.WordWrap
                }

                Text {
                    width: parent.width
                    text: L10n.t.msPozeCuCutiileNumeleGramajul
                    textFormat: Text.PlainText
                    color: MedColors.onScanSoft
                    font: MText.adjust(MText.small, 13, 400)
                    lineHeight: 1.35
                    wrapMode: Text.WordWrap
                }
            }

            KitPicture {
                anchors.right: parent.right
                anchors.rightMargin: 14
                anchors.verticalCenter: parent.verticalCenter
                name: "quick_add/scaneaza"
                size: 128
            }
        }

        TapButton {
            id: manual

            width: parent.width
            height: 96
            focusPolicy: Qt.StrongFocus
            Accessible.role: Accessible.Button
            Accessible.name: L10n.t.hdAddManual
            onClicked: root.choose("manual")

            background: Rectangle {
                radius: 22
                color: MTokens.surface
                border.width: 0.5
                border.color: MTokens.hairline
                scale: manual.down ? 0.97 : 1
            }

            FocusRing {
                control: manual
                controlRadius: 22
            }

            Rectangle {
                id: tile

                anchors.left: parent.left
                anchors.leftMargin: 16
                anchors.verticalCenter: parent.verticalCenter
                width: 64
                height: 64
                radius: 18
                color: MTokens.surfaceMuted

                KitPicture {
                    anchors.centerIn: parent
                    name: "quick_add/medicament"
                    size: 52
                }
            }

            Column {
                anchors.verticalCenter: parent.verticalCenter
                anchors.left: tile.right
                anchors.leftMargin: 14
                anchors.right: parent.right
                anchors.rightMargin: 60
                spacing: 2

                Text {
                    width: parent.width
                    text: L10n.t.hdAddManual
                    textFormat: Text.PlainText
                    color: MTokens.textPrimary
                    font: MText.adjust(MText.body, 16, 700)
                }

                Text {
                    width: parent.width
                    text: L10n.t.msNumeGramajSchemaCompletateDe
                    textFormat: Text.PlainText
                    color: MTokens.textSecondary
                    font: MText.adjust(MText.small, 12.5, 400)
                    lineHeight: 1.35
                    wrapMode: Text.WordWrap
                }
            }

            Rectangle {
                anchors.right: parent.right
                anchors.rightMargin: 16
                anchors.verticalCenter: parent.verticalCenter
                width: 30
                height: 30
                radius: 15
                color: MTokens.at(MTokens.accent, 0.12)

                Text {
                    anchors.centerIn: parent
                    text: Glyphs.chevronRight
                    textFormat: Text.PlainText
                    color: MTokens.accent
                    font.family: Glyphs.family
                    font.pixelSize: 16
                }
            }
        }
    }
}
