import QtQuick
import Zivazivu.Features.Allergies

// The page the emergency card pushes, declared outside its bound components
// so that the page stack can build it in a context of its own.
QtObject {
    readonly property Component allergies: Component {
        AllergiesPage {}
    }
}
