import QtQuick
import Zivazivu.Integrations

// The window's file dialog, answering the media picker's requests and the
// saves' ones. It is built at its first use, by address, so that the
// dialogs' modules load with it and not with the window's first screen.
// Its non-native form needs modules an installation may lack, and opening
// it without them would take the application down: they are tried first,
// and a dialog that cannot be had refuses the request.
Item {
    id: root

    // Untyped: naming its type would load the dialogs' modules with this.
    readonly property var dialog: holder.item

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
    }

    Connections {
        target: FilePromptHost

        function onRequested(patterns: list<string>, multiple: bool, saveAs: url, title: string): void {
            const missing = root.missingModules();
            if (missing !== "") {
                FilePromptHost.refuse("the file dialog cannot be loaded: " + missing);
                return;
            }
            // Each request gets a dialog of its own, its name field
            // following the files the user picks until they type in it.
            holder.source = "";
            holder.source = "qrc:/Zivazivu/Integrations/AppFileDialog.qml";
            if (!root.dialog) {
                FilePromptHost.refuse("the file dialog cannot be loaded");
                return;
            }
            root.dialog.ask(patterns, multiple, saveAs, title);
        }
    }

    Component.onCompleted: FilePromptHost.attach()
    Component.onDestruction: FilePromptHost.detach()
}
