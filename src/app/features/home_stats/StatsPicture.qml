import QtQuick

// One of the stats pictures: `name` under assets/images/stats/ without its
// extension ("pressure"); nothing for an empty name.
Image {
    id: root

    property string name: ""
    property real size: 92

    width: root.size
    height: root.size
    sourceSize.width: 256
    sourceSize.height: 256
    fillMode: Image.PreserveAspectFit
    source: root.name === "" ? "" : Qt.resolvedUrl("assets/images/stats/" + root.name + ".webp")
}
