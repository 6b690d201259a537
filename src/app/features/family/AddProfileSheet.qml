pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zivazivu.Features.Family
import Zivazivu.Features.Profile
import Zivazivu.Theme
import Zivazivu.Widgets
import Zivazivu.L10n

// A new person in the account: name, relation, birth date and sex.
Popup {
    id: root

    signal created(AddProfileSheetState sheet)
    signal scanRequested

    modal: true
    focus: true
    anchors.centerIn: Overlay.overlay
    width: Math.min(560, (parent ? parent.width : 560) - 24)
    padding: 20
    background: Rectangle {
        color: MTokens.surface
        radius: 24
    }
    onOpened: {
        nameField.text = "";
        sheet.reset();
        nameField.forceActiveFocus();
    }

    AddProfileSheetState {
        id: sheet

        onSaved: {
            root.created(sheet);
            root.close();
        }
    }

    ColumnLayout {
            width: parent.width
            spacing: 6

            Text {
                text: L10n.t.fpAddProfileTitle
                textFormat: Text.PlainText
                color: MTokens.textPrimary
                font.pixelSize: 16
                font.weight: Font.DemiBold
            }

            KitTextField {
                id: nameField

                objectName: "addSheetName"
                Layout.fillWidth: true
                placeholderText: L10n.t.fpAddProfileName
                onTextChanged: sheet.name = text
            }

            Text {
                text: L10n.t.fpAddProfileRelation
                textFormat: Text.PlainText
                color: MTokens.textSecondary
                font.pixelSize: 12
            }

            Flow {
                Layout.fillWidth: true
                spacing: 8

                Repeater {
                    model: sheet.relations

                    delegate: ChoiceChip {
                        id: relationChip

                        required property var modelData

                        key: relationChip.modelData.key
                        label: relationChip.modelData.label
                        chosenKey: sheet.relation
                        onChosen: key => sheet.chooseRelation(key)
                    }
                }
            }

            Text {
                text: L10n.t.obBirthDate
                textFormat: Text.PlainText
                color: MTokens.textSecondary
                font.pixelSize: 12
            }

            PressScale {
                objectName: "add-sheet-birth"
                Layout.fillWidth: true
                Layout.preferredHeight: 50
                interactive: !sheet.saving
                onTapped: picker.open()

                Rectangle {
                    anchors.fill: parent
                    radius: 14
                    color: MTokens.surfaceMuted

                    Text {
                        id: cake

                        x: 14
                        anchors.verticalCenter: parent.verticalCenter
                        text: Glyphs.cake
                        textFormat: Text.PlainText
                        font.family: Glyphs.family
                        font.pixelSize: 20
                        color: MTokens.textSecondary
                    }

                    Text {
                        anchors.left: cake.right
                        anchors.leftMargin: 10
                        anchors.right: chevron.left
                        anchors.verticalCenter: parent.verticalCenter
                        text: sheet.birthDateText
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        color: sheet.hasBirthDate ? MTokens.textPrimary : MTokens.textTertiary
                        font.pixelSize: 14
                    }

                    Text {
                        id: chevron

                        anchors.right: parent.right
                        anchors.rightMargin: 14
                        anchors.verticalCenter: parent.verticalCenter
                        text: Glyphs.chevronRight
                        textFormat: Text.PlainText
                        font.family: Glyphs.family
                        font.pixelSize: 18
                        color: MTokens.textTertiary
                    }
                }
            }

            KitDatePicker {
                id: picker

                title: L10n.t.obBirthDate
                doneLabel: L10n.t.obDoneLabel
                first: {
                    const earliest = new Date();
                    earliest.setFullYear(earliest.getFullYear() - 110);
                    return earliest;
                }
                last: new Date()
                initial: sheet.pickerStart
                onChosen: date => sheet.chooseBirthDate(date.getFullYear(), date.getMonth() + 1, date.getDate())
            }

            Text {
                text: L10n.t.obSex
                textFormat: Text.PlainText
                color: MTokens.textSecondary
                font.pixelSize: 12
            }

            GenderChips {
                objectName: "addSheetSex"
                Layout.fillWidth: true
                value: sheet.gender
                labels: [L10n.t.obSexFemale, L10n.t.obSexMale, L10n.t.obSexUnspecified]
                onChosen: value => sheet.chooseGender(value)
            }

            Tag {
                visible: sheet.error !== ""
                text: sheet.error
                color: KitPalette.errorTag
            }

            KitButton {
                objectName: "addSheetSave"
                Layout.fillWidth: true
                Layout.preferredHeight: 50
                Layout.topMargin: 8
                actionable: sheet.ready && !sheet.saving
                label: sheet.saving ? "…" : L10n.t.commonSave
                onClicked: sheet.save()
            }

            KitButton {
                objectName: "add-sheet-scan"
                Layout.fillWidth: true
                variant: KitButtonVariant.Text
                icon: Glyphs.qrCode
                actionable: !sheet.saving
                label: L10n.t.fshAddHasAccount
                onClicked: {
                    root.close();
                    root.scanRequested();
                }
            }
    }
}
