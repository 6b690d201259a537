import QtQuick
import Zivazivu.Features.Documents
import Zivazivu.Features.MedicalHistory

// Opens a document's lab report, with the document's actions, as a page.
LabReportOpener {
    screen: Component {
        DocumentLabReport {}
    }
}
