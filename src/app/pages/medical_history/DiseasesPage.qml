pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import Zivazivu.Features.MedicalHistory
import Zivazivu.L10n
import Zivazivu.Pages.MedicalHistory
import Zivazivu.Theme
import Zivazivu.Widgets

// The older list of the active person's diseases with their attached
// files: added through a dialog, deleted after asking.
Rectangle {
    id: root

    color: MTokens.background
    focus: true
    Keys.onEscapePressed: PageStack.maybePop(root)
    Component.onCompleted: {
        root.forceActiveFocus();
        diseases.load();
    }

    DiseasesPageState {
        id: diseases
    }

    OnDemandPopup {
        id: dialog

        parentItem: root
        popup: DiseaseDialog {
            draft: diseases.draft
            onPickRequested: diseases.pickAttachment()
            onDropRequested: diseases.dropAttachment()
            onFinished: result => {
                root.forceActiveFocus();
                if (result)
                    diseases.add(result);
            }
        }
    }

    RecordAsk {
        id: ask

        parentItem: root
    }

    KitBusyIndicator {
        anchors.centerIn: parent
        visible: diseases.loading
        running: visible
    }

    Flickable {
        id: list

        objectName: "list"
        anchors.fill: parent
        visible: !diseases.loading
        contentHeight: column.implicitHeight + 96
        // Scrolled or pulled, the list stays below the page header.
        clip: true
        boundsBehavior: Flickable.DragAndOvershootBounds
        onDragEnded: {
            if (list.contentY < -64)
                diseases.refresh();
        }

        Column {
            id: column

            x: 16
            y: 16
            width: list.width - 32
            spacing: 12

            Repeater {
                model: diseases.items

                delegate: DiseaseCard {
                    required property var modelData

                    objectName: modelData.key
                    width: parent.width
                    card: modelData
                    look: diseases.attachments[String(modelData.attachment)]
                    onNeedsAttachment: mediaId => diseases.resolve(mediaId)
                    onRemove: ask.ask(L10n.t.dpStergiBoala, L10n.t.dpAceastaActiuneVaEliminaP1(modelData.name), L10n.t.delete, () => diseases.remove(modelData.id))
                }
            }
        }
    }

    AppButton {
        objectName: "add"
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 16
        enabled: !diseases.adding
        highlighted: true
        text: diseases.adding ? L10n.t.dpSeAdauga : L10n.t.dpAdaugaBoala
        onClicked: dialog.open({})
    }
}
