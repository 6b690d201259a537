import QtQuick
import Zivazivu.Features.Wellbeing
import Zivazivu.Theme
import Zivazivu.Widgets

// The frame of the weigh-in page's cards.
Rectangle {
    id: root

    required property WbPalette wb
    default property alias content: body.data

    implicitHeight: body.implicitHeight + 30
    radius: 20
    color: root.wb.surface
    border.width: 0.5
    border.color: root.wb.hairline

    SoftShadow {
        visible: !root.wb.dark
        radius: 20
        blur: 16
        offsetY: 4
        color: MTokens.at(root.wb.shadow, 0.04)
    }

    Column {
        id: body

        x: 16
        y: 14
        width: root.width - 32
    }
}
