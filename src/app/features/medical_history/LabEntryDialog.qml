pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import Zivazivu.Features.MedicalHistory
import Zivazivu.L10n
import Zivazivu.Theme
import Zivazivu.Widgets

// The hand entry of a lab report: one date, one row per marker, saved in one
// request. `saved` carries what the server created; while the request runs
// the dialog cannot be closed, so created results always reach the caller.
Popup {
    id: root

    signal saved(var created)

    parent: Overlay.overlay
    x: parent ? (parent.width - width) / 2 : 0
    y: parent ? (parent.height - height) / 2 : 0
    width: Math.min(560, parent ? parent.width - 48 : 560)
    height: Math.min(720, parent ? parent.height - 48 : 720)
    modal: true
    focus: true
    padding: 0
    closePolicy: entryForm.saving ? Popup.NoAutoClose : Popup.CloseOnEscape | Popup.CloseOnPressOutside

    background: Rectangle {
        radius: 24
        color: MTokens.surface
        border.width: 0.5
        border.color: MTokens.hairline
    }

    LabEntryForm {
        id: entryForm

        onSaved: created => {
            root.saved(created);
            root.close();
        }
    }

    KitDatePicker {
        id: picker

        // Always in Romanian, whatever the language of the rest.
        title: L10n.t.lesDataAnalizelor
        localeTag: "ro-RO"
        first: entryForm.firstDay()
        last: new Date()
        initial: entryForm.date
        onChosen: date => entryForm.pickDay(date.getFullYear(), date.getMonth() + 1, date.getDate())
    }

    Item {
        anchors.fill: parent
        anchors.margins: 20

        Item {
            id: header

            width: parent.width
            height: headerText.implicitHeight

            Column {
                id: headerText

                width: parent.width - close.width - 8
                spacing: 4

                Text {
                    width: parent.width
                    text: L10n.t.lesAdaugaAnalize
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    font: MText.adjust(MText.body, 19, Font.Bold)
                    color: MTokens.textPrimary
                }

                Text {
                    width: parent.width
                    text: L10n.t.lesValorileDePeBuletinCu
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    font: MText.adjust(MText.small, 13, Font.Normal)
                    color: MTokens.textTertiary
                }
            }

            GlyphButton {
                id: close

                anchors.right: parent.right
                enabled: !entryForm.saving
                glyph: Glyphs.x
                tip: L10n.t.trClose
                onClicked: root.close()
            }
        }

        Flickable {
            id: flick

            anchors.top: header.bottom
            anchors.topMargin: 14
            anchors.bottom: save.top
            anchors.bottomMargin: 14
            width: parent.width
            clip: true
            contentHeight: rows.implicitHeight
            boundsBehavior: Flickable.StopAtBounds

            ScrollBar.vertical: ScrollBar {}

            Column {
                id: rows

                width: flick.width
                spacing: 10

                ItemDelegate {
                    id: dateRow

                    objectName: "date"
                    width: parent.width
                    padding: 12
                    onClicked: picker.open()

                    background: Rectangle {
                        radius: 14
                        color: MTokens.surfaceMuted
                        border.width: dateRow.visualFocus ? 2 : 0
                        border.color: MTokens.accent
                    }

                    contentItem: Row {
                        spacing: 10

                        Text {
                            anchors.verticalCenter: parent.verticalCenter
                            text: Glyphs.calendar
                            textFormat: Text.PlainText
                            font.family: Glyphs.family
                            font.pixelSize: 18
                            color: RecordPalette.accent(MTokens.dark)
                        }

                        Text {
                            anchors.verticalCenter: parent.verticalCenter
                            text: L10n.t.lesDataAnalizelor
                            textFormat: Text.PlainText
                            font.pixelSize: Math.round(13.5)
                            color: MTokens.textSecondary
                        }

                        Text {
                            anchors.verticalCenter: parent.verticalCenter
                            text: entryForm.dateText
                            textFormat: Text.PlainText
                            font.pixelSize: Math.round(13.5)
                            font.bold: true
                            color: MTokens.textPrimary
                        }

                        Text {
                            anchors.verticalCenter: parent.verticalCenter
                            text: Glyphs.chevronRight
                            textFormat: Text.PlainText
                            font.family: Glyphs.family
                            font.pixelSize: 16
                            color: MTokens.textTertiary
                        }
                    }
                }

                Repeater {
                    id: markerRows

                    model: entryForm.rows

                    LabMarkerRow {
                        width: rows.width
                        form: entryForm
                    }
                }

                ItemDelegate {
                    id: another

                    objectName: "another"
                    // The new row takes the typing, as the user goes on with
                    // the next marker of the sheet.
                    onClicked: {
                        entryForm.addRow();
                        (markerRows.itemAt(markerRows.count - 1) as LabMarkerRow)?.focusMarker();
                    }
                    background: RowHighlight {
                        control: another
                    }

                    contentItem: Row {
                        spacing: 6

                        Text {
                            text: Glyphs.plus
                            textFormat: Text.PlainText
                            font.family: Glyphs.family
                            font.pixelSize: 16
                            color: RecordPalette.accent(MTokens.dark)
                        }

                        Text {
                            text: L10n.t.lesIncaUnMarker
                            textFormat: Text.PlainText
                            font.pixelSize: 14
                            font.weight: Font.DemiBold
                            color: RecordPalette.accent(MTokens.dark)
                        }
                    }
                }

                Text {
                    width: parent.width
                    visible: entryForm.error !== ""
                    text: entryForm.error
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    font.pixelSize: 13
                    color: KitPalette.danger
                }
            }
        }

        PressScale {
            id: save

            objectName: "save"
            anchors.bottom: parent.bottom
            width: parent.width
            height: 50
            focusRadius: 14
            Accessible.role: Accessible.Button
            Accessible.name: L10n.t.lesSalveazaAnalizele
            onTapped: entryForm.save()

            Rectangle {
                anchors.fill: parent
                radius: 14
                gradient: LabGradient {}

                Text {
                    anchors.centerIn: parent
                    visible: !entryForm.saving
                    text: L10n.t.lesSalveazaAnalizele
                    textFormat: Text.PlainText
                    font.pixelSize: 15
                    font.weight: Font.ExtraBold
                    color: KitPalette.onBrand
                }

                KitBusyIndicator {
                    anchors.centerIn: parent
                    visible: entryForm.saving
                    running: entryForm.saving
                    width: 24
                    height: 24
                    color: KitPalette.onBrand
                }
            }
        }
    }
}
