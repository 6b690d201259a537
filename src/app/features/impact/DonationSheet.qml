pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import Zivazivu.Features.Impact
import Zivazivu.L10n
import Zivazivu.Theme
import Zivazivu.Widgets

// The donation sheet: amount, optional name and message, then what to do
// next once the intent is registered. `finished` follows every closing.
Popup {
    id: root

    signal finished

    function openWith(options: var): void {
        sheet.begin(options);
        custom.text = "";
        donor.text = "";
        message.text = "";
        root.open();
    }

    parent: Overlay.overlay
    x: parent ? (parent.width - width) / 2 : 0
    y: parent ? (parent.height - height) / 2 : 0
    width: Math.min(480, parent ? parent.width - 32 : 480)
    height: Math.min(content.implicitHeight + 48, parent ? parent.height - 32 : 720)
    modal: true
    focus: true
    padding: 24
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    onClosed: root.finished()

    background: Rectangle {
        radius: 24
        color: MTokens.surface
        border.width: 0.5
        border.color: MTokens.hairline
    }

    DonationSheetState {
        id: sheet
    }

    Flickable {
        id: fields

        anchors.fill: parent
        contentHeight: content.implicitHeight
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        Column {
            id: content

            width: parent.width
            spacing: 12

            Column {
                width: parent.width
                spacing: 12
                visible: !sheet.registered

                Text {
                    text: L10n.t.ipDoneaza
                    textFormat: Text.PlainText
                    color: MTokens.textPrimary
                    font: MText.adjust(MText.title, 0, 700)
                }

                Text {
                    width: parent.width
                    text: L10n.t.ipAlegeSumaNumeleSiMesajul
                    textFormat: Text.PlainText
                    wrapMode: Text.WordWrap
                    color: MTokens.textSecondary
                    font: MText.small
                }

                Flow {
                    width: parent.width
                    spacing: 8

                    Repeater {
                        model: sheet.pills

                        ChoicePill {
                            id: pill

                            required property var modelData

                            text: pill.modelData.label
                            fill: MTokens.inverseFill
                            selectedInk: MTokens.onInverse
                            selected: pill.modelData.selected
                            onClicked: {
                                custom.text = "";
                                sheet.choose(pill.modelData.cents);
                            }
                        }
                    }
                }

                FormField {
                    id: custom

                    width: parent.width
                    label: L10n.t.ipAltaSumaCur(sheet.currency)
                    onEdited: text => {
                        custom.text = text;
                        sheet.setCustom(text);
                    }
                }

                FormField {
                    id: donor

                    width: parent.width
                    label: L10n.t.ipNumeOptional
                    onEdited: text => {
                        donor.text = text.substring(0, 120);
                        sheet.setName(donor.text);
                    }
                }

                FormField {
                    id: message

                    width: parent.width
                    multiline: true
                    label: L10n.t.ipMesajOptional
                    onEdited: text => {
                        message.text = text.substring(0, 500);
                        sheet.setMessage(message.text);
                    }
                }

                KitSwitch {
                    width: parent.width
                    checked: sheet.showPublicly
                    text: L10n.t.ipAfiseazaMaInListaPublica
                    onToggled: sheet.showPublicly = checked
                }

                Text {
                    width: parent.width
                    text: L10n.t.ipFaraDonatiaApareDoarCa
                    textFormat: Text.PlainText
                    wrapMode: Text.WordWrap
                    color: MTokens.textTertiary
                    font: MText.small
                }

                Text {
                    width: parent.width
                    visible: sheet.error !== ""
                    text: sheet.error
                    textFormat: Text.PlainText
                    wrapMode: Text.WordWrap
                    color: ImpactPalette.error
                    font: MText.small
                }

                AppButton {
                    width: parent.width
                    highlighted: true
                    enabled: !sheet.busy
                    text: sheet.submitLabel
                    onClicked: sheet.submit()
                }
            }

            Column {
                width: parent.width
                spacing: 12
                visible: sheet.registered

                Text {
                    width: parent.width
                    text: L10n.t.ipDonatieInregistrata
                    textFormat: Text.PlainText
                    color: ImpactPalette.charity
                    font: MText.adjust(MText.title, 0, 700)
                }

                Text {
                    width: parent.width
                    text: sheet.result.text ?? ""
                    textFormat: Text.PlainText
                    wrapMode: Text.WordWrap
                    color: MTokens.textSecondary
                    font: MText.body
                }

                AppButton {
                    width: parent.width
                    visible: sheet.result.checkout === true
                    highlighted: true
                    text: L10n.t.ipContinuaLaPlata
                    onClicked: sheet.openCheckout()
                }

                Repeater {
                    model: sheet.result.rows ?? []

                    Row {
                        id: kv

                        required property var modelData

                        spacing: 8

                        Text {
                            width: 110
                            text: kv.modelData.label
                            textFormat: Text.PlainText
                            color: MTokens.textTertiary
                            font: MText.small
                        }

                        TextEdit {
                            width: content.width - 118
                            readOnly: true
                            selectByMouse: true
                            text: kv.modelData.value
                            textFormat: TextEdit.PlainText
                            wrapMode: TextEdit.Wrap
                            color: MTokens.textPrimary
                            font.family: kv.modelData.mono ? "monospace" : MText.body.family
                            font.weight: Font.DemiBold
                        }
                    }
                }

                AppButton {
                    width: parent.width
                    visible: sheet.result.bank === true
                    text: L10n.t.ipCopiazaDateleDePlata
                    onClicked: sheet.copyDetails()
                }

                AppButton {
                    width: parent.width
                    flat: true
                    text: sheet.trackingLabel + " ↗"
                    onClicked: sheet.openTracking()
                }

                AppButton {
                    width: parent.width
                    flat: true
                    text: L10n.t.trClose
                    onClicked: root.close()
                }
            }
        }
    }

    FocusFollower {
        flickable: fields
    }
}
