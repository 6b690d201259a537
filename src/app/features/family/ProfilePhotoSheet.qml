pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zivazivu.Features.Family
import Zivazivu.Theme
import Zivazivu.Widgets
import Zivazivu.L10n

// How one person looks: the colour, and for people other than the account
// holder the date of birth and the sex; each change is saved at once.
Popup {
    id: root

    property int personId: 0

    // "Open the profile": the shell that shows the sheet goes to its page.
    signal profileRequested

    modal: true
    focus: true
    anchors.centerIn: Overlay.overlay
    width: Math.min(440, (parent ? parent.width : 440) - 24)
    padding: 0
    background: Rectangle {
        color: MTokens.surface
        radius: 24
    }
    Overlay.modal: Rectangle {
        color: MTokens.at(KitPalette.shadow, 0.25)
    }
    onOpened: look.personId = root.personId
    onClosed: look.dismiss()

    ProfilePhotoSheetState {
        id: look
    }

    ColumnLayout {
        width: parent.width
        spacing: 0

        Rectangle {
            Layout.fillWidth: true
            Layout.preferredHeight: 124
            radius: 24
            gradient: Gradient {
                orientation: Gradient.Horizontal
                GradientStop { position: 0; color: look.colors.length > 0 ? look.colors[0] : KitPalette.brandBlue }
                GradientStop { position: 1; color: look.colors.length > 0 ? look.colors[look.colors.length - 1] : KitPalette.brandViolet }
            }

            Column {
                x: 20
                y: 28
                width: parent.width - 140
                spacing: 2

                Text {
                    width: parent.width
                    text: look.firstName
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    color: KitPalette.onBrand
                    font.pixelSize: 26
                    font.weight: Font.DemiBold
                }

                Text {
                    width: parent.width
                    text: look.relationLine
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    color: MTokens.at(KitPalette.onBrand, 0.85)
                }
            }

            Rectangle {
                visible: look.hasSex
                anchors.right: parent.right
                anchors.rightMargin: 20
                y: 24
                width: sexPill.implicitWidth + 20
                height: 26
                radius: 20
                color: MTokens.at(KitPalette.onBrand, 0.22)

                Text {
                    id: sexPill

                    anchors.centerIn: parent
                    text: look.sexLabel
                    textFormat: Text.PlainText
                    color: KitPalette.onBrand
                    font.weight: Font.Medium
                }
            }
        }

        MAvatar {
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: -50
            size: 100
            name: look.displayName
            photoUrl: look.avatarUrl
            colors: Array.from(look.colors)
        }

        ColumnLayout {
            Layout.fillWidth: true
            Layout.margins: 20
            spacing: 10

            Text {
                Layout.fillWidth: true
                visible: look.error !== ""
                horizontalAlignment: Text.AlignHCenter
                text: look.error
                textFormat: Text.PlainText
                color: KitPalette.dangerStrong
            }

            Text {
                text: L10n.t.fpColor.toUpperCase()
                textFormat: Text.PlainText
                color: MTokens.textTertiary
                font.pointSize: 8.6
                font.weight: Font.Bold
                font.letterSpacing: 1.2
            }

            Flow {
                Layout.fillWidth: true
                spacing: 8

                Repeater {
                    model: look.swatches

                    delegate: ColorSwatch {
                        id: swatch

                        required property var modelData

                        key: swatch.modelData.key
                        colors: swatch.modelData.colors
                        selected: swatch.modelData.selected
                        label: swatch.modelData.label
                        onChosen: key => look.setColor(key)
                    }
                }
            }

            Text {
                Layout.fillWidth: true
                wrapMode: Text.WordWrap
                text: L10n.t.fpColorHint
                textFormat: Text.PlainText
                color: MTokens.textTertiary
                font.pixelSize: 12
            }

            RowLayout {
                visible: !look.isPrimary
                Layout.fillWidth: true
                spacing: 10

                AppButton {
                    objectName: "photo-sheet-birth"
                    Layout.fillWidth: true
                    enabled: !look.busy
                    text: L10n.t.obBirthDate + ": " + look.birthText
                    onClicked: birthPicker.open()
                }

                AppButton {
                    objectName: "photo-sheet-sex"
                    Layout.fillWidth: true
                    enabled: !look.busy
                    text: L10n.t.obSex + ": " + look.sexLabel
                    onClicked: sexMenu.open()

                    Menu {
                        id: sexMenu

                        MenuItem {
                            text: L10n.t.obSexFemale
                            onTriggered: look.setGender("Feminin")
                        }

                        MenuItem {
                            text: L10n.t.obSexMale
                            onTriggered: look.setGender("Masculin")
                        }

                        MenuItem {
                            text: L10n.t.obSexUnspecified
                            onTriggered: look.setGender("Nespecificat")
                        }
                    }
                }
            }

            AppButton {
                Layout.fillWidth: true
                visible: look.isPrimary
                highlighted: true
                text: L10n.t.fpOpenProfile
                onClicked: {
                    root.close();
                    root.profileRequested();
                }
            }

            AppButton {
                Layout.fillWidth: true
                visible: look.hasPhoto && !look.isPrimary
                enabled: !look.busy
                flat: true
                text: L10n.t.fpRemovePhoto
                onClicked: look.removePhoto()
            }
        }
    }

    KitDatePicker {
        id: birthPicker

        title: L10n.t.obBirthDate
        doneLabel: L10n.t.obDoneLabel
        first: {
            const earliest = new Date();
            earliest.setFullYear(earliest.getFullYear() - 110);
            return earliest;
        }
        last: new Date()
        initial: look.pickerStart
        onChosen: date => look.setBirthDate(date.getFullYear(), date.getMonth() + 1, date.getDate())
    }
}
