import QtQuick
import Zivazivu.Features.Immunity
import Zivazivu.Theme
import Zivazivu.Widgets

// A lab value on its scale: the track, the normal band and the marker, left
// to right in every language.
Item {
    id: root

    required property var lab

    implicitHeight: 16
    LayoutMirroring.enabled: false
    LayoutMirroring.childrenInherit: true

    Rectangle {
        anchors.verticalCenter: parent.verticalCenter
        width: root.width
        height: 6
        radius: 3
        color: MTokens.surfaceMuted
    }

    Rectangle {
        anchors.verticalCenter: parent.verticalCenter
        x: root.lab.bandStart * root.width
        width: (root.lab.bandEnd - root.lab.bandStart) * root.width
        height: 6
        radius: 3
        color: MTokens.at(ImmunityPalette.good, 0.45)
    }

    Rectangle {
        x: root.lab.marker * root.width - 8
        width: 16
        height: 16
        radius: 8
        color: root.lab.ok ? ImmunityPalette.good : ImmunityPalette.warning
        border.width: 3
        border.color: MTokens.surface

        SoftShadow {
            radius: 8
            blur: 4
            offsetY: 1
            color: MTokens.at(ImmunityPalette.shadow, 0.2)
        }
    }
}
