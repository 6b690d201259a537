import QtQuick
import Zivazivu.Features.Export
import Zivazivu.L10n
import Zivazivu.Widgets

// The route "/medical-history": the record page, here its export card.
Item {
    id: root

    // Declared outside the page's components so that the page stack can
    // build it in a context of its own.
    Component {
        id: exportScreen

        ExportScreen {}
    }

    HealthScreenScaffold {
        anchors.fill: parent
        title: L10n.t.mpDosarMedical

        ExportRecordCard {
            width: 320
            onClicked: PageStack.pushHosted(root, L10n.t.mhpExportaDosarul, exportScreen, false)
        }
    }
}
