import QtQuick
import Zivazivu.Features.Devices

// The page the devices screen pushes, declared outside its bound components
// so that the page stack can build it in a context of its own; the screen
// gives it its group once built.
QtObject {
    readonly property Component importedList: Component {
        ImportedListScreen {}
    }
}
