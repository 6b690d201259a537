import QtQuick
import Zivazivu.Theme
import Zivazivu.Widgets

// The record's card: a rounded card-surface box with a hairline border and a
// soft shadow, its content clipped to the rounded shape.
Item {
    id: root

    default property alias content: holder.data
    property real padding: 0
    property real horizontalPadding: root.padding
    property real verticalPadding: root.padding

    implicitWidth: holder.childrenRect.width + 2 * root.horizontalPadding
    implicitHeight: holder.childrenRect.height + 2 * root.verticalPadding

    Rectangle {
        id: box

        anchors.fill: parent
        radius: 14
        color: MTokens.surface
        border.width: 0.5
        border.color: MTokens.hairline

        SoftShadow {
            radius: 14
            blur: 14
            offsetY: 4
            color: MTokens.at(KitPalette.shadow, MTokens.dark ? 0.25 : 0.035)
        }
    }

    Item {
        id: clip

        anchors.fill: parent
        layer.enabled: true
        layer.effect: RoundedMask {
            radius: 14
        }

        Item {
            id: holder

            x: root.horizontalPadding
            y: root.verticalPadding
            width: root.width - 2 * root.horizontalPadding
            height: root.height - 2 * root.verticalPadding
        }
    }
}
