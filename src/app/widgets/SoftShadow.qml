import QtQuick
import Zivazivu.Widgets

// The one shadow of a card or button, placed as the first child of the box
// it shades: `blur` is the blur radius the design gives, `offsetY` its
// downward offset, `radius` the box's corners.
BoxShadow {
    id: root

    anchors.fill: parent
    anchors.margins: -root.margin
    z: -1
}
