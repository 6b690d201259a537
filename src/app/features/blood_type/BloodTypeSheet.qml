pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zivazivu.Features.BloodType
import Zivazivu.L10n
import Zivazivu.Theme
import Zivazivu.Widgets

// The blood type chooser: a group and an Rh sign, saved together, or
// cleared where allowed. With `personId` set the sheet stores the code
// itself. `saved` carries the code ("AB-"), an empty text when cleared; it
// comes on every close once stored, so Skip or Escape after the save never
// lose it, and a dialog closed before that reports nothing.
Dialog {
    id: root

    // The person whose blood type is stored; 0 leaves storing to the caller.
    property real personId: 0
    // A first name titles the sheet for someone else; empty for oneself.
    property string name: ""
    readonly property alias sheetState: sheet
    // The entrance's progress, 0 to 1 over its 1,100 ms; the blocks enter
    // in turns by their position. Less motion shows them at once.
    property real entrance: 1

    signal saved(string code)

    function openWith(code: string, clearable: bool): void {
        sheet.start(code, clearable);
        root.open();
    }

    // How far the block at `position` has entered, eased out.
    function stagger(position: int): real {
        const from = Math.min(0.08 * position, 0.6);
        const to = Math.min(0.08 * position + 0.45, 1.0);
        const t = Math.max(0, Math.min(1, (root.entrance - from) / (to - from)));
        return 1 - Math.pow(1 - t, 3);
    }

    parent: Overlay.overlay
    anchors.centerIn: parent
    modal: true
    padding: 20
    width: Math.min(460, (parent ? parent.width : 460) - 48)
    height: Math.min(820, (parent ? parent.height : 820) - 48)
    // Nothing closes the sheet while its save is in flight.
    closePolicy: sheet.busy ? Popup.NoAutoClose : Popup.CloseOnEscape | Popup.CloseOnPressOutside
    onAboutToShow: {
        if (BloodTypeText.reduceMotion)
            return;
        root.entrance = 0;
        entering.restart();
    }
    onClosed: {
        closeTimer.stop();
        if (sheet.result !== null && sheet.result !== undefined)
            root.saved(String(sheet.result));
    }

    Overlay.modal: Rectangle {
        color: BloodTypePalette.barrier
    }

    background: Item {
        SoftBackdrop {
            anchors.fill: parent
            radius: 28
        }

        Rectangle {
            anchors.fill: parent
            radius: 28
            color: "transparent"
            border.width: 0.5
            border.color: MTokens.hairline
        }
    }

    BloodTypeSheetState {
        id: sheet

        personId: root.personId
        onPulsed: drop.pulse()
        onSavedChanged: if (sheet.saved)
            closeTimer.restart()
    }

    NumberAnimation {
        id: entering

        target: root
        property: "entrance"
        from: 0
        to: 1
        duration: 1100
    }

    // Removing the blood type takes it off the emergency card: asked first,
    // with the safe answer under Enter.
    KitConfirmDialog {
        id: confirmClear

        objectName: "bt-clear-confirm"
        confirmLabel: L10n.t.btClear
        destructive: true
        onDecided: confirmed => {
            if (confirmed)
                sheet.save(true);
        }
    }

    Timer {
        id: closeTimer

        interval: 750
        onTriggered: root.close()
    }

    header: RowLayout {
        spacing: 8

        Tag {
            Layout.leftMargin: 20
            Layout.topMargin: 16
            glyph: Glyphs.shieldCheck
            text: L10n.t.btEmergencyChip
        }

        Item {
            Layout.fillWidth: true
        }

        AppButton {
            objectName: "bt-skip"
            Layout.rightMargin: 12
            Layout.topMargin: 12
            flat: true
            enabled: !sheet.busy
            text: L10n.t.btSkip
            onClicked: root.close()
        }
    }

    // Room at the sides for a chosen card, which grows past its column.
    Flickable {
        anchors.fill: parent
        anchors.leftMargin: -8
        anchors.rightMargin: -8
        clip: true
        contentHeight: body.implicitHeight
        boundsBehavior: Flickable.StopAtBounds

        ColumnLayout {
            id: body

            x: 8
            width: parent.width - 16
            spacing: 12

            BloodDrop {
                id: drop

                objectName: "bt-drop"
                opacity: root.stagger(0)
                transform: Translate {
                    y: 18 * (1 - root.stagger(0))
                }
                Layout.alignment: Qt.AlignHCenter
                level: sheet.fill
                label: sheet.dropLabel
                done: sheet.saved
            }

            Text {
                objectName: "bt-title"
                opacity: root.stagger(1)
                transform: Translate {
                    y: 18 * (1 - root.stagger(1))
                }
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                text: root.name === "" ? L10n.t.btTitleSelf : L10n.t.btTitleOther(root.name)
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                color: MTokens.textPrimary
                font.family: "Inter"
                font.pixelSize: 22
                font.weight: Font.Bold
            }

            Text {
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                text: L10n.t.btSubtitle
                opacity: root.stagger(1)
                transform: Translate {
                    y: 18 * (1 - root.stagger(1))
                }
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                color: MTokens.textSecondary
                font.pixelSize: 14
            }

            BloodTypeSectionLabel {
                opacity: root.stagger(2)
                transform: Translate {
                    y: 18 * (1 - root.stagger(2))
                }
                caption: L10n.t.btGroup
            }

            GridLayout {
                Layout.fillWidth: true
                columns: 2
                rowSpacing: 10
                columnSpacing: 10

                Repeater {
                    model: [
                        { group: "A", caption: L10n.t.btAntigenA },
                        { group: "B", caption: L10n.t.btAntigenB },
                        { group: "AB", caption: L10n.t.btAntigenAB },
                        { group: "0", caption: L10n.t.btAntigen0 }
                    ]

                    BloodGroupCard {
                        id: card

                        required property var modelData
                        required property int index
                        // A, B, AB and 0 enter in turns after the label.
                        readonly property int position: 2 + card.index

                        // Equal columns, whichever card carries the check.
                        Layout.fillWidth: true
                        Layout.preferredWidth: 1
                        group: card.modelData.group
                        caption: card.modelData.caption
                        opacity: root.stagger(card.position)
                        transform: [
                            Scale {
                                origin.x: card.width / 2
                                origin.y: card.height / 2
                                xScale: 0.9 + 0.1 * root.stagger(card.position)
                                yScale: xScale
                            },
                            Translate {
                                y: 18 * (1 - root.stagger(card.position))
                            }
                        ]
                        selected: sheet.group === card.modelData.group
                        onClicked: sheet.chooseGroup(card.modelData.group)
                    }
                }
            }

            BloodTypeSectionLabel {
                opacity: root.stagger(5)
                transform: Translate {
                    y: 18 * (1 - root.stagger(5))
                }
                caption: L10n.t.btRh
            }

            RowLayout {
                opacity: root.stagger(5)
                transform: Translate {
                    y: 18 * (1 - root.stagger(5))
                }
                Layout.fillWidth: true
                spacing: 10

                Repeater {
                    model: [
                        { sign: "+", word: L10n.t.btRhPositive },
                        { sign: "-", word: L10n.t.btRhNegative }
                    ]

                    BloodRhHalf {
                        id: half

                        required property var modelData

                        Layout.fillWidth: true
                        sign: half.modelData.sign
                        word: half.modelData.word
                        selected: sheet.sign === half.modelData.sign
                        onClicked: sheet.chooseSign(half.modelData.sign)
                    }
                }
            }

            RowLayout {
                objectName: "bt-hint"
                opacity: root.stagger(6)
                transform: Translate {
                    y: 18 * (1 - root.stagger(6))
                }
                Layout.fillWidth: true
                spacing: 8

                Text {
                    Layout.alignment: Qt.AlignTop
                    text: Glyphs.info
                    textFormat: Text.PlainText
                    color: MTokens.textTertiary
                    font.family: Glyphs.family
                    font.pixelSize: 16
                }

                Text {
                    Layout.fillWidth: true
                    text: L10n.t.btWhereToFind
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    color: MTokens.textTertiary
                    font.pixelSize: 13
                }
            }
        }
    }

    footer: ColumnLayout {
        spacing: 8

        // The error opens and closes its room over 200 ms.
        Item {
            objectName: "bt-error"
            Layout.fillWidth: true
            Layout.leftMargin: 20
            Layout.rightMargin: 20
            implicitHeight: sheet.error !== "" ? errorText.implicitHeight : 0
            visible: implicitHeight > 0
            clip: true

            Behavior on implicitHeight {
                enabled: !BloodTypeText.reduceMotion

                NumberAnimation {
                    duration: 200
                    easing.type: Easing.OutCubic
                }
            }

            Text {
                id: errorText

                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: sheet.error
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                color: BloodTypePalette.error
                font.weight: Font.Bold
            }
        }

        AppButton {
            id: saveButton

            objectName: "bt-save"
            Layout.fillWidth: true
            Layout.leftMargin: 20
            Layout.rightMargin: 20
            Layout.bottomMargin: clearButton.visible ? 0 : 20
            implicitHeight: 56
            highlighted: true
            // It saves only a complete choice, once; busy and saved it keeps
            // its colours, which say what it is doing.
            enabled: sheet.complete && !sheet.busy && !sheet.saved
            opacity: 1
            text: sheet.saved ? L10n.t.btSaved : sheet.complete ? L10n.t.tlSave : L10n.t.btPickHint
            onClicked: sheet.save(false)

            // The brand gradient while it can save or saves, green once saved,
            // a flat pale grey while the choice is incomplete.
            background: GradientFill {
                radius: 16
                colors: sheet.saved ? [BloodTypePalette.beadGreen, BloodTypePalette.check]
                        : sheet.complete || sheet.busy ? [KitPalette.brandCyan, KitPalette.brandBlue, KitPalette.brandViolet]
                        : [MTokens.surfaceMuted, MTokens.surfaceMuted]
                startY: 0.5
                endY: 0.5
            }

            contentItem: Item {
                KitBusyIndicator {
                    anchors.centerIn: parent
                    width: 24
                    height: 24
                    visible: sheet.busy
                    running: sheet.busy
                    color: KitPalette.onBrand
                }

                Row {
                    anchors.centerIn: parent
                    visible: !sheet.busy
                    spacing: 8

                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        visible: sheet.saved
                        text: Glyphs.check
                        textFormat: Text.PlainText
                        color: KitPalette.onBrand
                        font.family: Glyphs.family
                        font.pixelSize: 18
                    }

                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        text: saveButton.text
                        textFormat: Text.PlainText
                        color: sheet.complete || sheet.saved ? KitPalette.onBrand : MTokens.textTertiary
                        font: saveButton.font
                    }
                }
            }
        }

        AppButton {
            id: clearButton

            objectName: "bt-clear"
            Layout.alignment: Qt.AlignHCenter
            Layout.bottomMargin: 16
            visible: sheet.clearOffered
            flat: true
            enabled: !sheet.busy
            text: L10n.t.btClear
            onClicked: confirmClear.ask(L10n.t.btClearTitle, L10n.t.btClearBody)
        }
    }
}
