pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import Zivazivu.Features.Medications
import Zivazivu.Features.Scan
import Zivazivu.L10n
import Zivazivu.Theme
import Zivazivu.Widgets

// What a scan read, for the user to choose what enters the record and for
// whom. Saving confirms that choice; the close button (or Escape) discards
// the extraction. `done` tells which happened.
Popup {
    id: root

    // The ScanExtraction to review; each one set starts a fresh review.
    property var extraction: null
    property alias announcesSaving: reviewState.announcesSaving

    signal done(bool saved)

    parent: Overlay.overlay
    x: 0
    y: 0
    width: parent ? parent.width : 800
    height: parent ? parent.height : 600
    modal: true
    focus: true
    padding: 0
    closePolicy: Popup.NoAutoClose
    onAboutToShow: reviewState.restart(root.extraction)
    onOpened: closeButton.forceActiveFocus()

    ScanReviewPageState {
        id: reviewState

        onFinished: saved => {
            root.close();
            root.done(saved);
        }
    }

    background: Rectangle {
        color: MTokens.background
    }

    FocusScope {
        anchors.fill: parent
        focus: true
        Keys.onEscapePressed: {
            if (!reviewState.saving)
                reviewState.discard();
        }

        Item {
            id: bar

            width: parent.width
            height: 64

            RoundButton {
                id: closeButton

                anchors.left: parent.left
                anchors.leftMargin: 16
                anchors.verticalCenter: parent.verticalCenter
                width: 40
                height: 40
                enabled: !reviewState.saving
                text: Glyphs.x
                font.family: Glyphs.family
                font.pixelSize: 18
                Accessible.name: L10n.t.cancel
                onClicked: reviewState.discard()

                AppToolTip {
                    visible: closeButton.hovered || closeButton.visualFocus
                    text: L10n.t.cancel
                }

                contentItem: Text {
                    textFormat: Text.PlainText
                    text: closeButton.text
                    font: closeButton.font
                    color: MTokens.accent
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                }
                background: Rectangle {
                    radius: 20
                    color: Qt.alpha(MTokens.accent, 0.08)
                    border.width: closeButton.visualFocus ? 2 : 1
                    border.color: Qt.alpha(MTokens.accent, closeButton.visualFocus ? 1 : 0.3)
                }
            }

            Text {
                anchors.centerIn: parent
                text: L10n.t.srpConfirmaCeAmCitit
                textFormat: Text.PlainText
                color: MTokens.textPrimary
                font: MText.adjust(MText.body, 18, 700)
            }
        }

        ScrollView {
            id: scroll

            anchors.top: bar.bottom
            anchors.bottom: footer.top
            width: parent.width
            contentWidth: availableWidth
            clip: true

            Column {
                x: Math.max(16, (scroll.availableWidth - width) / 2)
                width: Math.min(640, scroll.availableWidth - 32)
                spacing: 12
                bottomPadding: 16

                ScanPersonHeader {
                    objectName: "scan-person"
                    // Mirrored anchors keep the pill at the start side.
                    anchors.left: parent.left
                    name: reviewState.personName
                    initial: reviewState.personInitial
                    switchable: reviewState.canSwitchProfile
                    onPicked: people.open()
                }

                Text {
                    width: parent.width
                    text: reviewState.summary
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    color: MTokens.textSecondary
                    font: MText.adjust(MText.body, 13.5, 400)
                }

                Text {
                    width: parent.width
                    visible: reviewState.failedLine !== ""
                    text: reviewState.failedLine
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    color: MedColors.error
                    font: MText.adjust(MText.body, 12.5, 400)
                }

                Repeater {
                    model: reviewState.productCount

                    ScanProductCard {
                        required property int index

                        width: parent.width
                        review: reviewState
                        row: index
                    }
                }

                Repeater {
                    model: reviewState.documentCount

                    ScanDocumentCard {
                        required property int index

                        width: parent.width
                        review: reviewState
                        document: index
                    }
                }

                Text {
                    width: parent.width
                    visible: reviewState.error !== ""
                    text: reviewState.error
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    color: MedColors.error
                    font: MText.adjust(MText.body, 12.5, 400)
                }
            }
        }

        Item {
            id: footer

            anchors.bottom: parent.bottom
            width: parent.width
            height: 82

            KitButton {
                id: scanSave

                objectName: "scan-save"
                anchors.centerIn: parent
                width: Math.min(640, parent.width - 32)
                height: 50
                label: reviewState.saving ? "" : L10n.t.srpSalveazaSelectedcount(String(reviewState.selectedCount))
                actionable: reviewState.canSave
                variant: actionable ? KitButtonVariant.Primary : KitButtonVariant.Disabled
                onClicked: reviewState.save()

                KitBusyIndicator {
                    anchors.centerIn: parent
                    width: 24
                    height: 24
                    running: reviewState.saving
                    visible: reviewState.saving
                    color: scanSave.foreground
                }
            }
        }
    }

    Popup {
        id: people

        parent: Overlay.overlay
        x: parent ? (parent.width - width) / 2 : 0
        y: parent ? parent.height - height : 0
        width: Math.min(480, parent ? parent.width : 480)
        modal: true
        focus: true
        padding: 20
        closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside

        background: Rectangle {
            color: MTokens.surface
            radius: 24
        }

        Column {
            width: parent.width
            spacing: 4

            Text {
                text: L10n.t.srpPentruCine
                textFormat: Text.PlainText
                color: MTokens.textPrimary
                font: MText.adjust(MText.body, 16, 700)
                bottomPadding: 8
            }

            Repeater {
                model: reviewState.people

                ItemDelegate {
                    id: person

                    required property var modelData
                    required property int index

                    width: parent.width
                    focus: person.index === 0
                    text: person.modelData.name
                    Accessible.name: person.modelData.name
                    onClicked: {
                        reviewState.choosePerson(person.modelData.id);
                        people.close();
                    }

                    contentItem: Row {
                        spacing: 12

                        Text {
                            textFormat: Text.PlainText
                            text: person.modelData.primary ? Glyphs.user : Glyphs.users
                            font.family: Glyphs.family
                            font.pixelSize: 18
                            color: MTokens.textSecondary
                        }

                        Text {
                            width: person.width - 90
                            text: person.modelData.name
                            textFormat: Text.PlainText
                            elide: Text.ElideRight
                            color: MTokens.textPrimary
                            font: MText.body
                        }

                        Text {
                            textFormat: Text.PlainText
                            visible: person.modelData.chosen
                            text: Glyphs.check
                            font.family: Glyphs.family
                            font.pixelSize: 18
                            color: MTokens.accent
                        }
                    }
                }
            }
        }
    }
}
