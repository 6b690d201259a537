import QtQuick
import QtQuick.Controls
import Zivazivu.Mobile
import Zivazivu.Theme
import Zivazivu.Widgets

// The page frame of the allergies and vaccinations editors: the section's
// banner and the page's items in a bouncing list that refreshes when pulled
// down, and the add button floating at the bottom end.
Rectangle {
    id: root

    property int kind: SectionKind.MedicalHistory
    property string addLabel: ""
    property bool addable: false
    property bool busy: false
    property bool refreshing: false
    default property alias items: column.data
    readonly property real navInset: GlassNavScope.insetOf(root)

    signal refresh
    signal add

    color: MTokens.background

    Flickable {
        id: list

        objectName: "list"
        anchors.fill: parent
        contentHeight: column.implicitHeight + 96 + root.navInset
        boundsBehavior: Flickable.DragAndOvershootBounds
        flickableDirection: Flickable.VerticalFlick
        onDragEnded: {
            if (list.contentY < -64 && !root.refreshing)
                root.refresh();
        }

        Column {
            id: column

            width: list.width

            SectionBanner {
                width: parent.width
                kind: root.kind
            }
        }
    }

    KitBusyIndicator {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 12
        visible: root.refreshing || list.contentY < -64
        running: visible
        width: 28
        height: 28
    }

    RecordPrimaryButton {
        objectName: "add"
        anchors.right: parent.right
        anchors.rightMargin: 16
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 16 + root.navInset
        label: root.addLabel
        actionable: root.addable
        busy: root.busy
        onClicked: root.add()
    }
}
