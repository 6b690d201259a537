import QtQuick
import Zivazivu.Features.BloodType
import Zivazivu.L10n
import Zivazivu.Theme
import Zivazivu.Widgets

// A person's blood type as a small badge, or "+" inviting one; a tap asks
// the caller to open the blood type sheet.
TapButton {
    id: root

    // The stored text as the profile holds it, or empty.
    property string stored: ""
    readonly property color tint: root.stored === "" ? MTokens.textTertiary : BloodTypePalette.blood

    implicitHeight: 22
    implicitWidth: root.implicitContentWidth + 14
    Accessible.name: L10n.t.hdBloodType

    AppToolTip {
        visible: root.hovered
        text: L10n.t.hdBloodType
    }

    background: Rectangle {
        radius: height / 2
        color: root.stored === "" ? "transparent" : MTokens.at(BloodTypePalette.blood, 0.12)
        border.width: root.stored === "" ? 1 : 0
        border.color: MTokens.hairline
    }

    contentItem: Row {
        spacing: 3
        leftPadding: 7

        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: Glyphs.droplet
            textFormat: Text.PlainText
            color: root.tint
            font.family: "lucide"
            font.pixelSize: 14
        }

        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: root.stored === "" ? "+" : (L10n.t, BloodTypeText.label(root.stored))
            textFormat: Text.PlainText
            color: root.tint
            font.pixelSize: 12
            font.weight: Font.Bold
        }
    }

    FocusRing {
        control: root
        controlRadius: root.height / 2
    }
}
