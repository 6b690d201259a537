import QtQuick
import Zivazivu.Features.MedicalHistory
import Zivazivu.Theme

// The body seen from the front or the back, tinted by region. A tap anywhere
// in the box reports the region under it, or "" outside every region and
// on the region already selected; the selection is the caller's.
FigurePainter {
    id: root

    signal regionTapped(string region)

    dark: MTokens.dark
    textColor: MTokens.textPrimary

    TapHandler {
        onTapped: point => root.regionTapped(root.tapAt(point.position))
    }
}
