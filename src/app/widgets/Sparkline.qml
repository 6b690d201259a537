import QtQuick
import Zivazivu.Widgets

// A small line chart of `values`, drawn in once over 900 ms when first
// shown; later changes of the values repaint without replaying it.
SparklinePainter {
    id: root

    implicitWidth: 120
    implicitHeight: 40
    strokeWidth: 2.2

    NumberAnimation on progress {
        from: 0
        to: 1
        duration: 900
        easing.type: Easing.OutCubic
    }
}
