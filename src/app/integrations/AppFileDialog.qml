import QtQuick
import QtQuick.Controls
import QtQuick.Dialogs
import QtQuick.Templates as T
import Zivazivu.Integrations
import Zivazivu.Theme
import Zivazivu.Widgets
import Zivazivu.L10n

// The file dialog of one request of FileDialogHost's.
FileDialog {
    id: dialog

    objectName: "appFileDialog"

    // Qt 6.4's own dialog holds a file name field that it neither
    // shows nor reads: shown here, it follows the file picked in the
    // list, a save proposes its file's name there, and the name or
    // path typed there is the file.
    property TextField nameField: null
    readonly property bool saving: dialog.fileMode === FileDialog.SaveFile
    // An open answered with the file typed in the name field.
    property bool typedAnswered: false

    // Sets the dialog up for one request and opens it.
    function ask(patterns: list<string>, multiple: bool, saveAs: url, title: string): void {
        // The toolkit reads a filter's patterns only from a named one,
        // "Name (*.jpg *.png)", where bare patterns list every file; it
        // matches them by case, and cameras name photos in capitals.
        const globs = [];
        for (const glob of patterns)
            globs.push(...(glob === glob.toUpperCase() ? [glob] : [glob, glob.toUpperCase()]));
        dialog.nameFilters = [L10n.t.mpFisiereAcceptate + " (" + globs.join(" ") + ")"];
        dialog.title = title;
        const saving = saveAs.toString() !== "";
        dialog.fileMode = saving ? FileDialog.SaveFile : multiple ? FileDialog.OpenFiles : FileDialog.OpenFile;
        // It opens in the proposed file's folder, which exists, with the
        // file's name in its name field.
        if (saving) {
            dialog.selectedFile = saveAs;
            dialog.currentFolder = saveAs.toString().substring(0, saveAs.toString().lastIndexOf("/"));
        }
        dialog.open();
        // The dialog's header and buttons' row take the style's own
        // roles rather than the window's, and its folder's path keeps the
        // ground it was built on: the dialog is given the theme's roles
        // itself. The style marks the chosen row in the system's
        // highlight, which can be as pale as the white it writes on it.
        const face = FilePromptHost.popupOf(dialog) as T.Popup;
        if (face) {
            const roles = MTokens.toolkitRoles;
            for (const role in roles)
                face.palette[role] = MTokens.dark ? roles[role] : undefined;
            face.palette.highlight = MTokens.secondaryContainer;
            face.palette.highlightedText = MTokens.onSecondaryContainer;
        }
        if (MTokens.dark)
            FilePromptHost.fillPathBar(dialog, MTokens.raised, MTokens.textFaint);
        dialog.nameField = FilePromptHost.showNameField(dialog) as TextField;
        if (dialog.nameField)
            dialog.nameField.textEdited.connect(dialog.keepTyped);
    }

    // Qt 6.4's own dialog offers to open in a save too.
    acceptLabel: dialog.saving ? L10n.t.commonSave : ""

    // Typing ends the field's following of the list: the toolkit
    // writes the bare name of the file it takes back into the field,
    // which would drop a folder typed before the name.
    function keepTyped(): void {
        dialog.nameField.text = dialog.nameField.text;
        if (!dialog.saving)
            FilePromptHost.selectTyped(dialog, dialog.currentFolder, dialog.typedName());
    }

    function typedName(): string {
        return dialog.nameField ? dialog.nameField.text.trim() : "";
    }

    // A file to open must be there: one that is not keeps the dialog
    // open and says so.
    function typedMissing(): bool {
        return !dialog.saving && dialog.typedName() !== "" && String(FilePromptHost.existingTypedFile(dialog.currentFolder, dialog.typedName())) === "";
    }

    function tellMissing(): void {
        missingTip.parent = dialog.nameField;
        missingTip.open();
        dialog.nameField.selectAll();
        dialog.nameField.forceActiveFocus();
    }

    // Enter in the name field; when opening, a folder typed there is
    // opened in the list.
    function takeTyped(): void {
        const folder = dialog.saving ? "" : String(FilePromptHost.typedFolder(dialog.currentFolder, dialog.typedName()));
        if (dialog.typedName() !== "" && folder !== "") {
            dialog.currentFolder = folder;
            dialog.nameField.clear();
        } else if (dialog.typedMissing()) {
            dialog.tellMissing();
        } else if (!dialog.saving && dialog.typedName() !== "") {
            // Accepting a file it has not selected, the dialog would
            // answer with none: the typed file is the answer, and the
            // dialog closes on it as on one picked in its list.
            const file = String(FilePromptHost.existingTypedFile(dialog.currentFolder, dialog.typedName()));
            dialog.typedAnswered = true;
            FilePromptHost.answer([file]);
            dialog.currentFolder = file.substring(0, file.lastIndexOf("/"));
            dialog.selectedFile = file;
            dialog.close();
        } else {
            dialog.accept();
        }
    }

    onAccepted: {
        if (dialog.typedMissing()) {
            dialog.open();
            dialog.tellMissing();
        } else if (dialog.typedName() !== "") {
            FilePromptHost.answerTyped(dialog.currentFolder, dialog.typedName());
        } else {
            FilePromptHost.answer(dialog.fileMode === FileDialog.OpenFiles ? dialog.selectedFiles : [dialog.selectedFile]);
        }
    }

    Connections {
        target: FilePromptHost

        function onNameEntered(): void {
            dialog.takeTyped();
        }
    }

    AppToolTip {
        id: missingTip

        text: L10n.t.fdFisierNegasit
        timeout: 4000
    }

    onRejected: {
        if (!dialog.typedAnswered)
            FilePromptHost.answer([]);
    }
}
