import QtQuick

// One of the kit's own pictures, drawn from its vector art sharp at any size:
// `name` is its path under assets/images without the extension
// ("quick_add/simptom", "zivazivu_logo").
Image {
    id: root

    property string name: ""
    property real size: 40

    width: root.size
    height: root.size
    sourceSize.width: root.size
    sourceSize.height: root.size
    fillMode: Image.PreserveAspectFit
    source: root.name === "" ? "" : Qt.resolvedUrl("assets/images/" + root.name + ".svg")
}
