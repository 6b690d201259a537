import QtQuick
import QtQuick.Layouts
import Zivazivu.Theme
import Zivazivu.Widgets

// The inverse-filled card that leads a health screen.
MCard {
    id: root

    property string title: ""
    property string trailing: ""
    default property alias content: bodyHolder.data

    padding: 16
    radius: 20
    color: MTokens.inverseFill
    implicitHeight: column.implicitHeight + 32

    ColumnLayout {
        id: column

        width: parent.width
        spacing: 8

        CardTitle {
            Layout.fillWidth: true
            title: root.title
            trailing: root.trailing
            darkSurface: true
        }

        Item {
            id: bodyHolder

            Layout.fillWidth: true
            implicitHeight: bodyHolder.childrenRect.height
        }
    }
}
