import QtQuick
import Zivazivu.Features.MedicalHistory
import Zivazivu.Theme

// The body seen from the front or the back, tinted by region. A tap anywhere
// in the box reports the region under it, or "" outside every region and
// on the region already selected; the selection is the caller's. From the
// keyboard the arrows step through the regions and Escape lets go.
FigurePainter {
    id: root

    signal regionTapped(string region)

    Accessible.role: Accessible.Graphic
    Accessible.name: root.accessibleName
    activeFocusOnTab: true
    dark: MTokens.dark
    textColor: MTokens.textPrimary

    Keys.onPressed: event => {
        if (event.key === Qt.Key_Right || event.key === Qt.Key_Down) {
            root.regionTapped(root.stepFrom(1));
        } else if (event.key === Qt.Key_Left || event.key === Qt.Key_Up) {
            root.regionTapped(root.stepFrom(-1));
        } else if (event.key === Qt.Key_Escape && root.selected.length > 0) {
            root.regionTapped("");
        } else {
            return;
        }
        event.accepted = true;
    }

    TapHandler {
        onTapped: point => root.regionTapped(root.tapAt(point.position))
    }

    Rectangle {
        anchors.fill: parent
        visible: root.activeFocus
        radius: 8
        color: "transparent"
        border.width: 2
        border.color: MTokens.accent
    }
}
