pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zivazivu.Features.Family
import Zivazivu.Features.Profile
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

    function changePhoto(): void {
        if (look.isPrimary) {
            root.close();
            root.profileRequested();
        } else {
            look.pickPhoto();
        }
    }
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

        // The account holder's photo belongs to the profile page; anyone
        // else's is picked here.
        TapButton {
            id: avatar

            objectName: "photo-sheet-avatar"
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: -50
            implicitWidth: 100
            implicitHeight: 100
            enabled: !look.busy
            Accessible.name: look.isPrimary ? L10n.t.fpOpenProfile : L10n.t.fpChangePhoto
            onClicked: root.changePhoto()

            contentItem: MAvatar {
                size: 100
                name: look.displayName
                photoUrl: look.avatarUrl
                colors: Array.from(look.colors)
            }

            KitBusyIndicator {
                objectName: "photo-sheet-progress"
                anchors.fill: parent
                running: look.busy
                visible: running
            }

            Rectangle {
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                anchors.rightMargin: -2
                anchors.bottomMargin: 2
                width: 32
                height: 32
                radius: 16
                color: MTokens.inverseFill
                border.width: 2
                border.color: MTokens.surface

                Text {
                    anchors.centerIn: parent
                    text: look.isPrimary ? Glyphs.user : Glyphs.camera
                    textFormat: Text.PlainText
                    color: MTokens.onInverse
                    font.family: Glyphs.family
                    font.pixelSize: 16
                }
            }

            FocusRing {
                control: avatar
                controlRadius: 50
            }
        }

        ColumnLayout {
            Layout.fillWidth: true
            Layout.margins: 20
            spacing: 10

            Text {
                objectName: "photo-sheet-error"
                Layout.fillWidth: true
                visible: look.error !== ""
                horizontalAlignment: Text.AlignHCenter
                text: look.error
                textFormat: Text.PlainText
                color: KitPalette.dangerStrong
            }

            Text {
                text: L10n.format.upperCased(L10n.t.fpColor)
                textFormat: Text.PlainText
                color: MTokens.textTertiary
                font.pointSize: 8.6
                font.weight: Font.Bold
                font.letterSpacing: L10n.format.tracking(1.2)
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

            // Side by side while both labels fit whole, one under the other
            // where a language's longer words would cut them.
            GridLayout {
                id: facts

                visible: !look.isPrimary
                Layout.fillWidth: true
                columns: birthButton.implicitWidth + sexButton.implicitWidth + facts.columnSpacing <= facts.width ? 2 : 1
                columnSpacing: 10
                rowSpacing: 10

                AppButton {
                    id: birthButton

                    objectName: "photo-sheet-birth"
                    Layout.fillWidth: true
                    enabled: !look.busy
                    text: L10n.t.fpBirthDateLine(look.birthText)
                    onClicked: birthPicker.open()
                }

                AppButton {
                    id: sexButton

                    objectName: "photo-sheet-sex"
                    Layout.fillWidth: true
                    enabled: !look.busy
                    text: L10n.t.fpSexLine(look.sexLabel)
                    onClicked: sexSheet.open()
                }
            }

            AppButton {
                objectName: "photo-sheet-main"
                Layout.fillWidth: true
                enabled: !look.busy
                highlighted: true
                text: look.isPrimary ? L10n.t.fpOpenProfile : L10n.t.fpChangePhoto
                onClicked: root.changePhoto()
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

    // The sex chooser: the chips of the stored values, none selected while
    // the sex is unspecified.
    Popup {
        id: sexSheet

        modal: true
        focus: true
        parent: Overlay.overlay
        x: (parent.width - width) / 2
        y: parent.height - height
        width: Math.min(440, parent.width)
        leftPadding: 20
        topPadding: 16
        rightPadding: 20
        bottomPadding: 20
        background: Rectangle {
            color: MTokens.surface
            radius: 24
        }

        Column {
            width: parent.width
            spacing: 14

            Text {
                text: L10n.t.obSex
                textFormat: Text.PlainText
                color: MTokens.textPrimary
                font.pixelSize: 16
                font.weight: Font.DemiBold
            }

            GenderChips {
                objectName: "photo-sheet-sex-chips"
                width: parent.width
                value: look.hasSex ? look.gender : ""
                labels: [L10n.t.obSexFemale, L10n.t.obSexMale, L10n.t.obSexUnspecified]
                onChosen: value => {
                    sexSheet.close();
                    look.setGender(value);
                }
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
