import QtQuick
import Zivazivu.Theme
import Zivazivu.Widgets

// The rounded token card: a hairline border always, a soft shadow in the
// light set only. With `actionable` it has press feedback and reports taps.
PressScale {
    id: root

    default property alias body: holder.data
    property real padding: 16
    property real topPadding: root.padding
    property real bottomPadding: root.padding
    property real leftPadding: root.padding
    property real rightPadding: root.padding
    property color color: MTokens.surface
    property real radius: 20
    property bool actionable: false

    interactive: root.actionable
    implicitWidth: holder.childrenRect.width + root.leftPadding + root.rightPadding
    implicitHeight: holder.childrenRect.height + root.topPadding + root.bottomPadding

    Rectangle {
        anchors.fill: parent
        color: root.color
        radius: root.radius
        border.width: 0.5
        border.color: MTokens.hairline

        SoftShadow {
            visible: !MTokens.dark
            radius: parent.radius
            blur: 16
            offsetY: 4
            color: MTokens.at(KitPalette.shadow, 0.04)
        }
    }

    Item {
        id: holder

        x: root.leftPadding
        y: root.topPadding
        width: root.width - root.leftPadding - root.rightPadding
        height: root.height - root.topPadding - root.bottomPadding
    }
}
