import QtQuick
import QtQuick.Controls
import Zivazivu.Theme

// The kit's spinner. It fills the size it is given: the style's own keeps a
// 6 px margin inside it, which leaves a dot at the 16–24 px the rows and
// buttons use. On a filled face the face's text colour goes in `color`.
BusyIndicator {
    id: root

    property color color: MTokens.textSecondary

    padding: 0
    palette.text: root.color
}
