import QtQuick
import Zivazivu.Features.Documents
import Zivazivu.Features.MedicalHistory

// A document's lab report, ending in the document's own actions.
LabReportScreen {
    id: root

    property bool hasAttachments: false

    DocumentActionsBar {
        width: parent.width
        hasAttachments: root.hasAttachments
        onChosen: action => root.finish(action)
    }
}
