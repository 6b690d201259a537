import QtQuick
import Zivazivu.Pages
import Zivazivu.Theme
import Zivazivu.Widgets
import Zivazivu.L10n

// The two ways in: e-mail form or QR code, with a sliding thumb.
Rectangle {
    id: root

    property bool qrMode: false

    signal modeChosen(bool qrMode)

    implicitHeight: 44
    radius: 12
    color: MTokens.surfaceMuted

    Rectangle {
        width: root.width / 2 - 4
        height: root.height - 8
        y: 4
        x: root.qrMode ? root.width / 2 : 4
        radius: 10
        color: MTokens.surface

        Behavior on x {
            NumberAnimation { duration: 220; easing.type: Easing.OutCubic }
        }
    }

    Repeater {
        model: [["\ue04e", "Email", false], ["\ue1df", L10n.t.lpCuTelefonul, true]]

        delegate: Item {
            id: tab

            required property var modelData
            required property int index
            readonly property bool selected: root.qrMode === modelData[2]

            objectName: modelData[2] ? "modeQr" : "modeEmail"
            x: index * root.width / 2
            width: root.width / 2
            height: root.height

            Row {
                anchors.centerIn: parent
                spacing: 6

                Text {
                    text: tab.modelData[0]
                    font.family: Glyphs.family
                    font.pixelSize: 16
                    color: tab.selected ? KitPalette.brandBlue : MTokens.textTertiary
                }

                Text {
                    text: tab.modelData[1]
                    font.pixelSize: 14
                    font.weight: Font.DemiBold
                    color: tab.selected ? KitPalette.brandBlue : MTokens.textTertiary
                }
            }

            MouseArea {
                anchors.fill: parent
                onClicked: root.modeChosen(tab.modelData[2])
            }
        }
    }
}
