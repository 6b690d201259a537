pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import Zivazivu.Features.Medications
import Zivazivu.L10n
import Zivazivu.Theme
import Zivazivu.Widgets

// A new person of the account, by name and relation; `created` hands over
// the sheet's state holding the person the server made.
MedSheet {
    id: root

    signal created(AddPersonSheetState sheet)

    onAboutToShow: {
        sheet.reset();
        name.text = "";
    }
    onOpened: name.forceActiveFocus()
    onClosed: sheet.close()

    AddPersonSheetState {
        id: sheet

        onSaved: {
            root.created(sheet);
            root.close();
        }
    }

    Column {
        width: parent.width
        spacing: 14

        Text {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: L10n.t.fpAddProfileTitle
            textFormat: Text.PlainText
            color: MTokens.textPrimary
            font: MText.adjust(MText.title, 19, 700)
            wrapMode: Text.WordWrap
        }

        Text {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: L10n.t.masMedicamenteleEiStauSeparatDe
            textFormat: Text.PlainText
            color: MTokens.textSecondary
            font: MText.small
            wrapMode: Text.WordWrap
        }

        KitTextField {
            id: name

            width: parent.width
            placeholderText: L10n.t.masNumeleExTessa
            onTextEdited: sheet.name = name.text
            onAccepted: sheet.save()
        }

        Flow {
            width: parent.width
            spacing: 6

            Repeater {
                model: sheet.relations

                ChoicePill {
                    id: relation

                    required property var modelData

                    text: relation.modelData.label
                    selected: sheet.relation === relation.modelData.key
                    onClicked: sheet.chooseRelation(relation.modelData.key)
                }
            }
        }

        Text {
            width: parent.width
            visible: sheet.error !== ""
            text: sheet.error
            textFormat: Text.PlainText
            color: MedColors.error
            font: MText.small
            wrapMode: Text.WordWrap
        }

        AppButton {
            width: parent.width
            height: 50
            highlighted: true
            enabled: sheet.ready
            text: sheet.saving ? "" : L10n.t.masAdaugaPersoana
            onClicked: sheet.save()

            KitBusyIndicator {
                anchors.centerIn: parent
                width: 18
                height: 18
                visible: sheet.saving
                running: sheet.saving
                color: KitPalette.onBrand
            }
        }
    }
}
