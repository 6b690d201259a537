import QtQuick
import Zivazivu.Theme

// One sheet of the gallery: the token set and the reading direction are set
// by the test.
Rectangle {
    id: root

    property bool dark: false
    property bool rtl: false
    // A photo written by the test, for the avatar's ring.
    property string photo: ""
    default property alias content: body.data

    width: 1000
    height: 820
    color: MTokens.background
    LayoutMirroring.enabled: root.rtl
    LayoutMirroring.childrenInherit: true

    Binding {
        target: MTokens
        property: "dark"
        value: root.dark
    }

    Item {
        id: body

        anchors.fill: parent
        anchors.margins: 24
    }
}
