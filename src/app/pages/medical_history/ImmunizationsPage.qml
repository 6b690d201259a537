pragma ComponentBehavior: Bound

import QtQuick
import Zivazivu.Features.MedicalHistory
import Zivazivu.L10n
import Zivazivu.Pages.MedicalHistory
import Zivazivu.Theme
import Zivazivu.Widgets

// The active person's vaccinations, newest first, with the next dose due on
// top; adding and editing go through the editors' sheet, deleting asks
// first.
RecordScaffold {
    id: root

    // The vaccination the open sheet edits, or -1 when it adds one.
    property int sheetEntry: -1

    function addNew(): void {
        root.sheetEntry = -1;
        sheet.open({
            title: L10n.t.recImmunizationNew,
            editing: false,
            initial: immunizations.emptyForm()
        });
    }

    function editEntry(id: int): void {
        root.sheetEntry = id;
        sheet.open({
            title: L10n.t.recImmunizationEdit,
            editing: true,
            initial: immunizations.formFor(id)
        });
    }

    function sheetClosed(result: var): void {
        root.forceActiveFocus();
        if (!result)
            return;
        if (root.sheetEntry >= 0)
            immunizations.update(root.sheetEntry, result);
        else
            immunizations.create(result);
    }

    kind: SectionKind.Immunizations
    addLabel: L10n.t.recImmunizationAdd
    addable: !immunizations.busy
    busy: immunizations.busy
    focus: true
    Keys.onEscapePressed: PageStack.maybePop(root)
    Component.onCompleted: {
        root.forceActiveFocus();
        immunizations.start();
    }
    onRefresh: immunizations.load()
    onAdd: root.addNew()

    ImmunizationsPageState {
        id: immunizations

        onAddRequested: root.addNew()
    }

    OnDemandPopup {
        id: sheet

        parentItem: root
        popup: ImmunizationSheet {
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
            model: immunizations.loaded ? 0 : 3

            delegate: MSkeleton {
                width: parent.width
                height: 82
                radius: 20
            }
        }

        MCard {
            objectName: "nextDue"
            visible: !!immunizations.nextDue
            width: parent.width
            radius: 20
            padding: 14
            color: MTokens.at(MTokens.accent, 0.10)

            Row {
                width: parent.width
                spacing: 12

                MIconBadge {
                    icon: Glyphs.calendarCheck
                    color: MTokens.accent
                    size: 40
                }

                Column {
                    width: parent.width - 52
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 2

                    Text {
                        width: parent.width
                        text: immunizations.nextDue ? L10n.t.recImmunizationNextDue(immunizations.nextDue.name) : ""
                        textFormat: Text.PlainText
                        wrapMode: Text.Wrap
                        font.pixelSize: 14
                        font.weight: Font.Bold
                        color: MTokens.textPrimary
                    }

                    Text {
                        width: parent.width
                        text: immunizations.nextDue ? immunizations.nextDue.date : ""
                        textFormat: Text.PlainText
                        font.pixelSize: 13
                        color: MTokens.textSecondary
                    }
                }
            }
        }

        RecordEmptyCard {
            visible: immunizations.loaded && immunizations.items.length === 0
            width: parent.width
            icon: Glyphs.syringe
            title: L10n.t.recImmunizationsEmpty
            bodyText: L10n.t.recImmunizationsEmptyHint
            actionLabel: L10n.t.recImmunizationAdd
            actionable: true
            onAction: root.addNew()
        }

        Repeater {
            model: immunizations.items

            delegate: ImmunizationCard {
                required property var modelData

                objectName: modelData.key
                width: parent.width
                card: modelData
                onEdit: root.editEntry(modelData.id)
                onRemove: ask.ask(L10n.t.recImmunizationDeleteTitle, modelData.deleteBody, L10n.t.delete, () => immunizations.remove(modelData.id))
            }
        }
    }
}
