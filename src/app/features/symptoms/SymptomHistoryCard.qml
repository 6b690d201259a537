pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import Zivazivu.Features.Symptoms
import Zivazivu.Theme
import Zivazivu.Widgets

// One earlier note: intensity, name and when; opened in place it shows the
// details, the coded reading and the photos. Swiped toward the start (or
// Delete pressed) it asks to be deleted; `settle` puts it back.
SwipeDelegate {
    id: root

    // A card view of SymptomsPageState.history.
    required property var view

    signal toggled
    signal deleteAsked
    signal correctAsked
    signal photoOpened(string source, Item from)

    function settle(): void {
        root.swipe.close();
    }

    readonly property bool hasDetails: root.view.hasDetails === true

    padding: 0
    hoverEnabled: true
    Accessible.name: root.view.name
    Keys.onDeletePressed: root.deleteAsked()
    Keys.onReturnPressed: if (root.hasDetails)
        root.toggled()
    Keys.onEnterPressed: if (root.hasDetails)
        root.toggled()
    onClicked: if (root.hasDetails)
        root.toggled()
    swipe.right: Rectangle {
        width: root.width
        height: root.height
        radius: 20
        color: SeverityPalette.danger

        Text {
            anchors.right: parent.right
            anchors.rightMargin: 24
            anchors.verticalCenter: parent.verticalCenter
            text: Glyphs.trash
            textFormat: Text.PlainText
            color: SeverityPalette.onAccent
            font.family: Glyphs.family
            font.pixelSize: 22
        }
    }
    swipe.onCompleted: root.deleteAsked()
    background: null

    contentItem: SymptomCardBody {
        view: root.view
        onCorrectAsked: root.correctAsked()
        onPhotoOpened: (source, from) => root.photoOpened(source, from)
    }
}
