import QtQuick

// Stands at the root of the interface until the start-up flow takes its place.
Item {
    id: root

    Column {
        anchors.centerIn: parent
        spacing: 10

        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: "Zivazivu Tamsel"
            color: "#1F2A37"
            font.pixelSize: 34
            font.weight: Font.DemiBold
        }

        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: Qt.application.version
            color: "#5B6675"
            font.pixelSize: 15
        }
    }
}
