import QtQuick
import Zivazivu.Features.Wellbeing
import Zivazivu.Theme
import Zivazivu.Widgets

// One day of the streak's week: done (green, a check), missed (red, a
// cross), open (a ring with the day) or future (the day alone).
Item {
    id: root

    required property string mark
    required property int day
    required property bool isToday
    property real size: 24
    readonly property bool small: root.size <= 30
    readonly property bool done: root.mark === "done"

    implicitWidth: root.size + (root.small ? 8 : 10)
    implicitHeight: implicitWidth

    WbPalette {
        id: wb
    }

    Rectangle {
        anchors.centerIn: parent
        visible: root.mark === "done" && root.isToday
        readonly property real gap: root.small ? 2 : 3
        readonly property real ring: root.small ? 1.5 : 2
        width: root.size + 2 * (gap + ring)
        height: width
        radius: width / 2
        color: "transparent"
        border.width: ring
        border.color: MTokens.at(wb.streakGreen, 0.35)
    }

    Rectangle {
        id: disc

        anchors.centerIn: parent
        width: root.size
        height: root.size
        radius: root.size / 2
        visible: root.mark === "done" || root.mark === "missed"
        color: wb.missed
        gradient: root.mark === "done" ? done : null

        Gradient {
            id: done

            GradientStop { position: 0; color: wb.doneTop }
            GradientStop { position: 1; color: wb.doneBottom }
        }

        SoftShadow {
            visible: root.mark === "done" && !root.small
            radius: disc.radius
            blur: 8
            offsetY: 3
            color: MTokens.at(wb.doneBottom, 0.3)
        }

        Text {
            anchors.centerIn: parent
            // check, close
            text: root.done ? "\ue5ca" : "\ue5cd"
            textFormat: Text.PlainText
            color: wb.white
            font.family: "Material Icons"
            font.pixelSize: 0.56 * root.size
            font.weight: Font.Bold
        }
    }

    Rectangle {
        anchors.centerIn: parent
        visible: root.mark === "open"
        width: root.size
        height: root.size
        radius: root.size / 2
        color: "transparent"
        border.width: root.small ? 1.5 : 2
        border.color: MTokens.at(wb.streakGreen, 0.55)
    }

    Text {
        anchors.centerIn: parent
        visible: root.mark === "open" || root.mark === "future"
        text: root.day
        textFormat: Text.PlainText
        color: root.mark === "open" ? MTokens.textSecondary : MTokens.textTertiary
        font.pixelSize: (root.mark === "open" ? 0.4 : 0.44) * root.size
        font.weight: root.mark === "open" ? Font.DemiBold : Font.Medium
    }
}
