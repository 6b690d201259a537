import QtQuick
import Zivazivu.Features.Onboarding
import Zivazivu.Theme

// The small label just above an onboarding field.
Text {
    id: root

    textFormat: Text.PlainText
    color: MTokens.textSecondary
    font.pixelSize: 13
    font.weight: Font.DemiBold
}
