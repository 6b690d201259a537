import QtQuick
import Zivazivu.Features.Connections
import Zivazivu.Features.Export

// The pages the export screen pushes, declared outside its bound components
// so that the page stack can build each in a context of its own.
QtObject {
    readonly property Component emergencyCard: Component {
        EmergencyCardScreen {}
    }
    readonly property Component importScreen: Component {
        ImportScreen {}
    }
}
