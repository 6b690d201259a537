pragma ComponentBehavior: Bound

import QtQuick
import Zivazivu.Features.Allergies
import Zivazivu.Features.MedicalHistory
import Zivazivu.L10n
import Zivazivu.Theme
import Zivazivu.Widgets

// The active person's allergies and intolerances, with what the assistant
// remembered from chats to confirm; adding and editing go through the
// editors' sheet, deleting and dismissing ask first.
RecordScaffold {
    id: root

    // The fact the open add sheet confirms, or -1.
    property int sheetFact: -1
    // The allergy the open sheet edits, or -1.
    property int sheetEntry: -1

    function addNew(factId: int): void {
        root.sheetFact = factId;
        root.sheetEntry = -1;
        sheet.open({
            title: L10n.t.recAllergyNew,
            editing: false,
            initial: factId >= 0 ? allergies.formForFact(factId) : allergies.emptyForm()
        });
    }

    function editEntry(id: int): void {
        root.sheetFact = -1;
        root.sheetEntry = id;
        sheet.open({
            title: L10n.t.recAllergyEdit,
            editing: true,
            initial: allergies.formFor(id)
        });
    }

    function sheetClosed(result: var): void {
        root.forceActiveFocus();
        if (!result)
            return;
        if (root.sheetEntry >= 0)
            allergies.update(root.sheetEntry, result);
        else
            allergies.create(result, root.sheetFact);
    }

    kind: SectionKind.Allergies
    addLabel: L10n.t.recAllergyAdd
    addable: !allergies.busy
    busy: allergies.busy
    focus: true
    Keys.onEscapePressed: PageStack.maybePop(root)
    Component.onCompleted: {
        root.forceActiveFocus();
        allergies.start();
    }
    onRefresh: allergies.load()
    onAdd: root.addNew(-1)

    AllergiesPageState {
        id: allergies

        onAddRequested: root.addNew(-1)
    }

    OnDemandPopup {
        id: sheet

        parentItem: root
        popup: AllergySheet {
            onFinished: result => root.sheetClosed(result)
        }
    }

    RecordAsk {
        id: ask

        parentItem: root
    }

    Column {
        x: 16
        width: parent.width - 32
        topPadding: 12
        spacing: 12

        Repeater {
            model: allergies.loaded ? 0 : 3

            delegate: MSkeleton {
                width: parent.width
                height: 82
                radius: 20
            }
        }

        RecordSectionLabel {
            visible: allergies.pending.length > 0
            text: L10n.t.recAllergyFromChatTitle
        }

        Repeater {
            model: allergies.pending

            delegate: AllergyFactCard {
                required property var modelData

                objectName: modelData.key
                width: parent.width
                fact: modelData
                busy: allergies.busy
                onConfirm: root.addNew(modelData.id)
                onDismiss: ask.ask(L10n.t.recAllergyForgetTitle, L10n.t.recAllergyForgetBody(modelData.text), L10n.t.recAllergyForget, () => allergies.forget(modelData.id))
            }
        }

        Item {
            visible: allergies.pending.length > 0
            width: 1
            height: 6
        }

        RecordEmptyCard {
            visible: allergies.loaded && allergies.items.length === 0 && allergies.pending.length === 0
            width: parent.width
            icon: Glyphs.shieldCheck
            title: L10n.t.recAllergiesEmpty
            bodyText: L10n.t.recAllergiesEmptyHint
            actionLabel: L10n.t.recAllergyAdd
            actionable: true
            onAction: root.addNew(-1)
        }

        Repeater {
            model: allergies.items

            delegate: AllergyCard {
                required property var modelData

                objectName: modelData.key
                width: parent.width
                card: modelData
                onEdit: root.editEntry(modelData.id)
                onRemove: ask.ask(L10n.t.recAllergyDeleteTitle, L10n.t.recAllergyDeleteBody(modelData.substance), L10n.t.delete, () => allergies.remove(modelData.id))
            }
        }
    }
}
