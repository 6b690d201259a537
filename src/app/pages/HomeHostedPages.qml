import QtQuick
import Zivazivu.Features.Allergies
import Zivazivu.Pages
import Zivazivu.Pages.MedicalHistory

// The pages the explore grid pushes, declared outside its bound components
// so that the page stack can build them in a context of their own.
QtObject {
    readonly property Component allergies: Component {
        AllergiesPage {}
    }
    readonly property Component immunizations: Component {
        ImmunizationsPage {}
    }
}
