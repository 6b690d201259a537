import QtQuick
import Zivazivu.Features.Allergies
import Zivazivu.Features.CareTeam
import Zivazivu.Features.Export
import Zivazivu.Features.Medications
import Zivazivu.Pages.MedicalHistory

// The editors and the export screen the record page pushes, declared outside
// its bound components so that the page stack can build them in a context of
// their own.
QtObject {
    readonly property Component allergies: Component {
        AllergiesPage {}
    }
    readonly property Component immunizations: Component {
        ImmunizationsPage {}
    }
    readonly property Component diseases: Component {
        DiseasesPage {}
    }
    readonly property Component exportScreen: Component {
        ExportScreen {}
    }
    readonly property Component medications: Component {
        MedicationsScreen {}
    }
    readonly property Component careTeam: Component {
        CareTeamScreen {}
    }
}
