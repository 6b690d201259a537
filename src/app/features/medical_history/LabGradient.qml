import QtQuick
import Zivazivu.Features.MedicalHistory

// The lab screens' gradient, from the start edge to the end edge.
Gradient {
    orientation: Gradient.Horizontal

    GradientStop {
        position: 0
        color: RecordPalette.labStart
    }
    GradientStop {
        position: 0.5
        color: RecordPalette.labMiddle
    }
    GradientStop {
        position: 1
        color: RecordPalette.labEnd
    }
}
