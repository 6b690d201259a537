pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import Zivazivu.Features.FamilyHistory
import Zivazivu.Features.MedicalHistory
import Zivazivu.L10n
import Zivazivu.Theme

// The dialog in which a person's parents are chosen among the account's
// people; it stores nothing: saving reports the choice, any other way out
// drops it.
Dialog {
    id: root

    property var pairs: []
    property int personId: -1

    signal chosen(var pairs)
    signal addPerson

    parent: Overlay.overlay
    anchors.centerIn: parent
    width: Math.min(460, parent ? parent.width - 48 : 460)
    height: Math.min(implicitHeight, parent ? parent.height - 48 : implicitHeight)
    modal: true
    focus: true
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    contentHeight: form.implicitHeight
    // The form keeps the title's margin from the card's edges.
    padding: 20
    onAboutToShow: parentsForm.start(root.pairs, root.personId)

    background: Rectangle {
        radius: 24
        color: MTokens.surface
    }

    header: Text {
        topPadding: 20
        leftPadding: 20
        rightPadding: 20
        horizontalAlignment: Text.AlignHCenter
        text: root.title
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        font.pixelSize: 17
        font.weight: Font.DemiBold
        color: MTokens.textPrimary
    }

    FamilyParentsFormState {
        id: parentsForm
    }

    Flickable {
        anchors.fill: parent
        contentHeight: form.implicitHeight
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        Column {
            id: form

            width: parent.width
            spacing: 10

            Text {
                width: parent.width
                text: parentsForm.rows.length > 0 ? L10n.t.fpsBolileParintilorSiAleBunicilor : L10n.t.fpsInContNuMaiE
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font.pixelSize: 13
                color: MTokens.textSecondary
            }

            Repeater {
                model: parentsForm.rows

                delegate: FamilyParentRow {
                    required property var modelData

                    width: form.width
                    row: modelData
                    roles: parentsForm.roles
                    onToggled: parentsForm.toggle(modelData.id)
                    onRoleChosen: role => parentsForm.setRole(modelData.id, role)
                }
            }

            RecordPrimaryButton {
                objectName: "save"
                expand: true
                label: parentsForm.rows.length > 0 ? L10n.t.tlSave : L10n.t.fpsAdaugaOPersoana
                onClicked: {
                    if (parentsForm.rows.length > 0) {
                        root.chosen(parentsForm.pairs());
                        root.close();
                    } else {
                        root.close();
                        root.addPerson();
                    }
                }
            }
        }
    }
}
