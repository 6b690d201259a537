import QtQuick
import QtQuick.Dialogs
import Zivazivu.Integrations

// The window's file dialog, answering the media picker's requests.
Item {
    id: root

    FileDialog {
        id: dialog

        onAccepted: FilePromptHost.answer(dialog.fileMode === FileDialog.OpenFiles ? dialog.selectedFiles : [dialog.selectedFile])
        onRejected: FilePromptHost.answer([])
    }

    Connections {
        target: FilePromptHost

        function onRequested(patterns: list<string>, multiple: bool): void {
            dialog.nameFilters = [patterns.join(" ")];
            dialog.fileMode = multiple ? FileDialog.OpenFiles : FileDialog.OpenFile;
            dialog.open();
        }
    }

    Component.onCompleted: FilePromptHost.attach()
    Component.onDestruction: FilePromptHost.detach()
}
