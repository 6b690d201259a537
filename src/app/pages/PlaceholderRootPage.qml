import QtQuick

// Stands at the root of the interface until the start-up flow takes its place.
Item {
    id: root

    SystemPalette {
        id: palette
    }

    Text {
        anchors.centerIn: parent
        text: "Zivazivu Tamsel"
        color: palette.windowText
        font.pixelSize: 34
        font.weight: Font.DemiBold
    }
}
