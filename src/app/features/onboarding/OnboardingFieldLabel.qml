import QtQuick
import Zivazivu.Features.Onboarding
import Zivazivu.Theme

// The small label just above an onboarding field, across its width so that
// it starts where the field's text starts.
Text {
    id: root

    width: parent ? parent.width : implicitWidth
    textFormat: Text.PlainText
    color: MTokens.textSecondary
    font.pixelSize: 13
    font.weight: Font.DemiBold
}
