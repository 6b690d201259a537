pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import Zivazivu.Features.Calendar
import Zivazivu.L10n
import Zivazivu.Theme
import Zivazivu.Widgets

// One appointment or scheduled analysis, as a dialog over the calendar:
// who and where, when, the documents, the price; confirm, pay, edit and
// delete. `changed` tells the opener to reload its lists.
Popup {
    id: root

    readonly property color accent: screenState.accent

    signal changed

    function openFor(event: var): void {
        screenState.event = event;
        if (screenState.editable)
            docsState.event = event;
        root.open();
    }

    parent: Overlay.overlay
    width: Math.min(440, parent ? parent.width - 48 : 440)
    height: Math.min(header.height + body.contentHeight + 24, parent ? parent.height * 0.92 : 720, parent ? parent.height - 48 : 720)
    x: parent ? (parent.width - width) / 2 : 0
    y: parent ? (parent.height - height) / 2 : 0
    modal: true
    focus: true
    padding: 0
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    onOpened: closeButton.forceActiveFocus()
    onClosed: {
        screenState.dismissed();
        docsState.dismissed();
    }

    Overlay.modal: Rectangle {
        color: MTokens.at(KitPalette.shadow, 0.35)
    }

    background: Rectangle {
        radius: 28
        color: MTokens.background
        border.width: 0.5
        border.color: MTokens.hairline
    }

    AppointmentScreenState {
        id: screenState

        onChanged: root.changed()
        onDeleted: root.close()
        onEventChanged: docsState.follow(screenState.event)
    }

    AppointmentDocumentsState {
        id: docsState
    }

    OnDemandPopup {
        id: editor

        parentItem: root.contentItem
        popup: Component {
            AddEventModal {
                onSaved: (event, category) => screenState.edited(event)
            }
        }
    }

    OnDemandPopup {
        id: deleteQuestion

        parentItem: root.contentItem
        popup: Component {
            KitConfirmDialog {
                confirmLabel: L10n.t.delete
                cancelLabel: L10n.t.commonCancel
                destructive: true
                onAccepted: screenState.remove()
            }
        }
    }

    OnDemandPopup {
        id: paySheet

        parentItem: root.contentItem
        popup: Component {
            Popup {
                id: sheet

                parent: Overlay.overlay
                width: Math.min(520, parent ? parent.width : 520)
                x: parent ? (parent.width - width) / 2 : 0
                y: parent ? parent.height - height : 0
                modal: true
                focus: true
                padding: 24
                closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
                onOpened: gotIt.forceActiveFocus()

                background: Rectangle {
                    radius: 24
                    color: MTokens.surface

                    Rectangle {
                        anchors.horizontalCenter: parent.horizontalCenter
                        y: 8
                        width: 40
                        height: 4
                        radius: 2
                        color: MTokens.hairline
                    }
                }

                Column {
                    width: parent.width
                    spacing: 14

                    MIconBadge {
                        anchors.horizontalCenter: parent.horizontalCenter
                        size: 64
                        icon: Glyphs.receipt
                        color: root.accent
                    }

                    Text {
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        text: L10n.t.asPlataInAplicatieVineIn
                        textFormat: Text.PlainText
                        wrapMode: Text.WordWrap
                        font: MText.adjust(MText.body, 18, 700)
                        color: MTokens.textPrimary
                    }

                    Text {
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        text: L10n.t.asPanaAtunciPlatestiLaClinica
                        textFormat: Text.PlainText
                        wrapMode: Text.WordWrap
                        font: MText.body
                        color: MTokens.textSecondary
                    }

                    AppointmentButton {
                        id: gotIt

                        width: parent.width
                        solid: true
                        color: root.accent
                        label: L10n.t.asAmInteles
                        onClicked: sheet.close()
                    }
                }
            }
        }
    }

    function edit(): void {
        (editor.made() as AddEventModal).openEdit(screenState.event);
    }

    function askDelete(): void {
        (deleteQuestion.made() as KitConfirmDialog).ask(screenState.analysis ? L10n.t.asStergiAnalizeleProgramate : L10n.t.asStergiProgramarea, L10n.t.asP1DispareDinCalendarDaca(screenState.eventTitle));
    }

    Item {
        id: header

        width: root.width
        height: 68

        GlyphButton {
            id: closeButton

            x: 16
            anchors.verticalCenter: parent.verticalCenter
            width: 44
            height: 44
            glyph: Glyphs.x
            tip: L10n.t.trClose
            onClicked: root.close()

            AppToolTip {
                visible: closeButton.hovered || closeButton.visualFocus
                text: L10n.t.trClose
            }
        }

        Text {
            anchors.centerIn: parent
            width: parent.width - 140
            horizontalAlignment: Text.AlignHCenter
            text: screenState.title
            textFormat: Text.PlainText
            elide: Text.ElideRight
            font: MText.adjust(MText.body, 19, 700)
            color: MTokens.textPrimary
        }

        GlyphButton {
            id: more

            visible: screenState.editable
            anchors.right: parent.right
            anchors.rightMargin: 16
            anchors.verticalCenter: parent.verticalCenter
            width: 44
            height: 44
            glyph: Glyphs.ellipsisVertical
            tip: L10n.t.acsMaiMulte
            onClicked: menu.popup(more, 0, more.height)

            AppToolTip {
                visible: more.hovered || more.visualFocus
                text: L10n.t.acsMaiMulte
            }
        }

        Menu {
            id: menu

            MenuItem {
                text: L10n.t.edit
                onTriggered: root.edit()
            }

            MenuItem {
                text: L10n.t.delete
                onTriggered: root.askDelete()
            }
        }
    }

    Flickable {
        id: body

        y: header.height
        width: root.width
        height: root.height - header.height
        contentHeight: sections.implicitHeight + 24
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar {}

        Column {
            id: sections

            x: 20
            width: body.width - 40
            spacing: 18

            AppointmentPersonCard {
                width: parent.width
                screen: screenState
            }

            AppointmentButton {
                visible: screenState.phone !== ""
                width: parent.width
                color: root.accent
                icon: Glyphs.phone
                label: L10n.t.asSunaP1(screenState.phone)
                onClicked: screenState.call()
            }

            AppointmentSection {
                width: parent.width
                title: L10n.t.mpProgram

                Row {
                    width: parent.width
                    spacing: 12

                    Repeater {
                        model: [
                            {
                                icon: Glyphs.calendar,
                                top: screenState.dateLine,
                                bottom: screenState.weekdayLine
                            },
                            {
                                icon: Glyphs.clock,
                                top: screenState.timeLine,
                                bottom: screenState.durationLine
                            }
                        ]

                        delegate: MCard {
                            id: slot

                            required property var modelData

                            width: (sections.width - 12) / 2
                            implicitHeight: Math.max(72, slotLines.implicitHeight + 24)
                            padding: 12

                            MIconBadge {
                                id: slotBadge

                                anchors.verticalCenter: parent.verticalCenter
                                size: 32
                                icon: slot.modelData.icon
                                color: root.accent
                            }

                            Column {
                                id: slotLines

                                anchors.left: slotBadge.right
                                anchors.leftMargin: 8
                                anchors.right: parent.right
                                anchors.verticalCenter: parent.verticalCenter

                                // A narrow tile breaks its date or hours
                                // rather than cutting them.
                                Text {
                                    width: parent.width
                                    text: slot.modelData.top
                                    textFormat: Text.PlainText
                                    wrapMode: Text.Wrap
                                    maximumLineCount: 2
                                    elide: Text.ElideRight
                                    font: MText.adjust(MText.body, 14, 700)
                                    color: MTokens.textPrimary
                                }

                                Text {
                                    width: parent.width
                                    text: slot.modelData.bottom
                                    textFormat: Text.PlainText
                                    elide: Text.ElideRight
                                    font: MText.caption
                                    color: MTokens.textSecondary
                                }
                            }
                        }
                    }
                }
            }

            AppointmentSection {
                width: parent.width
                title: L10n.t.asLocatie

                AppointmentLocationCard {
                    width: parent.width
                    screen: screenState
                    onEditTapped: root.edit()
                }
            }

            AppointmentSection {
                visible: screenState.notes !== ""
                width: parent.width
                title: L10n.t.cdNote

                MCard {
                    width: parent.width

                    Text {
                        width: parent.width
                        text: screenState.notes
                        textFormat: Text.PlainText
                        wrapMode: Text.WordWrap
                        font: MText.body
                        color: MTokens.textPrimary
                    }
                }
            }

            AppointmentSection {
                visible: screenState.editable
                width: parent.width
                title: L10n.t.apdSection

                AppointmentDocuments {
                    width: parent.width
                    docs: docsState
                    accent: root.accent
                }
            }

            AppointmentSection {
                visible: screenState.priceLabel !== ""
                width: parent.width
                title: L10n.t.asPlata

                AppointmentPaymentCard {
                    width: parent.width
                    screen: screenState
                    onPayTapped: paySheet.open({})
                }
            }

            Rectangle {
                visible: screenState.fromClinic
                width: parent.width
                height: note.implicitHeight + 28
                radius: 16
                color: MTokens.at(root.accent, 0.08)

                Text {
                    id: noteIcon

                    x: 14
                    y: 14
                    text: Glyphs.shieldCheck
                    textFormat: Text.PlainText
                    font.family: Glyphs.family
                    font.pixelSize: 18
                    color: root.accent
                }

                Text {
                    id: note

                    x: 44
                    y: 14
                    width: parent.width - 58
                    text: screenState.clinicNote
                    textFormat: Text.PlainText
                    wrapMode: Text.WordWrap
                    font: MText.body
                    color: MTokens.textPrimary
                }
            }

            Row {
                visible: !screenState.fromClinic && !screenState.mirror
                width: parent.width
                spacing: 10

                AppointmentButton {
                    width: (parent.width - 10) * 2 / 5
                    color: root.accent
                    icon: Glyphs.pencil
                    label: L10n.t.edit
                    onClicked: root.edit()
                }

                AppointmentButton {
                    width: (parent.width - 10) * 3 / 5
                    solid: true
                    color: screenState.confirmed ? screenState.green : root.accent
                    icon: screenState.confirmed ? Glyphs.check : ""
                    label: screenState.confirmed ? L10n.t.asConfirmata : screenState.analysis ? L10n.t.asConfirmaAnalizele : L10n.t.asConfirmaProgramarea
                    loading: screenState.busy
                    actionable: !screenState.confirmed
                    onClicked: screenState.confirm()
                }
            }
        }
    }
}
