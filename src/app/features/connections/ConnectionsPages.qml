import QtQuick
import Zivazivu.Features.Connections

// The page the connections screen pushes, declared outside its bound
// components so that the page stack can build it in a context of its own.
QtObject {
    readonly property Component emergencyCard: Component {
        EmergencyCardScreen {}
    }
}
