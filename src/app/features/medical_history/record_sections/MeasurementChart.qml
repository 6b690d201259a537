import QtQuick
import Zivazivu.Features.MedicalHistory
import Zivazivu.Theme

// The chart of a measurement series in the theme's colours.
ChartPainter {
    dark: MTokens.dark
    surfaceColor: MTokens.surface
    textColor: MTokens.textPrimary
    tertiaryColor: MTokens.textTertiary
    hairlineColor: MTokens.hairline
    inverseColor: MTokens.inverseFill
    inverseTextColor: MTokens.onInverse
}
