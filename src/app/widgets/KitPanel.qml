import QtQuick
import QtQuick.Layouts
import Zivazivu.Theme
import Zivazivu.Widgets

// The kit's titled panel on the surface token; `trailing` sits at the
// title's end.
Item {
    id: root

    property string title: ""
    property Item trailing: null
    default property alias content: body.data
    property real padding: 20
    property real topPadding: root.padding
    property real bottomPadding: root.padding
    property real sidePadding: root.padding

    implicitWidth: 360
    implicitHeight: column.implicitHeight + root.topPadding + root.bottomPadding

    Rectangle {
        anchors.fill: parent
        color: MTokens.surface
        radius: 14
        border.width: 0.5
        border.color: MTokens.hairline

        SoftShadow {
            radius: parent.radius
            blur: 10
            offsetY: 2
            color: MTokens.at(KitPalette.shadow, 0.03)
        }
    }

    ColumnLayout {
        id: column

        x: root.sidePadding
        y: root.topPadding
        width: root.width - 2 * root.sidePadding
        spacing: 0

        RowLayout {
            Layout.fillWidth: true
            Layout.bottomMargin: 12
            visible: root.title !== ""

            Text {
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignLeft
                text: root.title
                textFormat: Text.PlainText
                color: MTokens.textPrimary
                font: MText.headline
                elide: Text.ElideRight
            }

            Item {
                id: trailingHolder

                implicitWidth: root.trailing ? root.trailing.implicitWidth : 0
                implicitHeight: root.trailing ? root.trailing.implicitHeight : 0
                data: root.trailing ? [root.trailing] : []
            }
        }

        Item {
            id: body

            Layout.fillWidth: true
            implicitHeight: body.childrenRect.height
        }
    }
}
