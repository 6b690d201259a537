import QtQuick
import Zivazivu.Features.Devices

// The page the devices screen pushes, declared outside its bound components
// so that the page stack can build it in a context of its own.
QtObject {
    id: root

    // The key of the group the next list shows.
    property string group: ""

    readonly property Component importedList: Component {
        ImportedListScreen {
            group: root.group
        }
    }
}
