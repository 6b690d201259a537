import QtQuick
import QtQuick.Dialogs
import Zivazivu.Integrations

// The window's file dialog, answering the media picker's requests and the
// saves' ones. It is built at its first use. Its non-native form needs
// modules an installation may lack, and opening it without them would take
// the application down: they are tried first, and a dialog that cannot be
// had refuses the request.
Item {
    id: root

    function missingModules(): string {
        try {
            Qt.createQmlObject("import QtQml\nimport QtQuick.Dialogs.quickimpl\nimport Qt.labs.folderlistmodel\nQtObject {}", root).destroy();
            return "";
        } catch (error) {
            return String(error.qmlErrors ? error.qmlErrors.map(e => e.message).join("; ") : error);
        }
    }

    Loader {
        id: holder

        active: false
        sourceComponent: FileDialog {
            id: dialog

            onAccepted: FilePromptHost.answer(dialog.fileMode === FileDialog.OpenFiles ? dialog.selectedFiles : [dialog.selectedFile])
            onRejected: FilePromptHost.answer([])
        }
    }

    Connections {
        target: FilePromptHost

        function onRequested(patterns: list<string>, multiple: bool, saveAs: url, title: string): void {
            const missing = root.missingModules();
            if (missing !== "") {
                FilePromptHost.refuse("the file dialog cannot be loaded: " + missing);
                return;
            }
            holder.active = true;
            const dialog = holder.item as FileDialog;
            if (!dialog) {
                FilePromptHost.refuse("the file dialog cannot be loaded");
                return;
            }
            dialog.nameFilters = [patterns.join(" ")];
            dialog.title = title;
            const saving = saveAs.toString() !== "";
            dialog.fileMode = saving ? FileDialog.SaveFile : multiple ? FileDialog.OpenFiles : FileDialog.OpenFile;
            // The non-native dialog takes only a file that exists: it opens
            // in the proposed file's folder, the name left to type.
            if (saving)
                dialog.currentFolder = saveAs.toString().substring(0, saveAs.toString().lastIndexOf("/"));
            dialog.open();
        }
    }

    Component.onCompleted: FilePromptHost.attach()
    Component.onDestruction: FilePromptHost.detach()
}
