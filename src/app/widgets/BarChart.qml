import QtQuick
import Zivazivu.Theme
import Zivazivu.Widgets

// A 96 px bar chart of `points` (maps of label, value and highlight); bars
// of highlighted points are amber. A goal above 0 draws a dashed line.
BarChartPainter {
    id: root

    implicitWidth: 320
    implicitHeight: 96
    height: 96
    color: MTokens.accent
    labelColor: MTokens.textTertiary
}
