import QtQuick
import QtQuick.Layouts
import Zivazivu.Features.Family
import Zivazivu.Theme
import Zivazivu.L10n

// The wide chooser's brand side: the entry background leaning after the
// pointer under a soft veil, the logo with its gleam over the tagline, and
// the product name at the foot.
Item {
    id: root

    // The pointer over the whole screen, each axis from -1 to 1.
    property point pointer: Qt.point(0, 0)
    // The screen's entrance, eased, and the continue's progress.
    property real intro: 0
    property real enter: 0
    // The gleam across the logo, 0 to 1 while it runs, else -1.
    property real sweep: -1

    FamilyBackground {
        anchors.fill: parent
        offsetX: 18 * root.pointer.x
        offsetY: 12 * root.pointer.y
        intensity: 0.35 * root.intro + 0.65 * root.enter
    }

    Rectangle {
        id: veil

        readonly property color tint: MTokens.dark ? KitPalette.codeInk : KitPalette.onBrand

        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0; color: MTokens.at(veil.tint, 0.1) }
            GradientStop { position: 1; color: MTokens.at(veil.tint, 0.38) }
        }
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 40
        anchors.bottomMargin: 36
        spacing: 0

        Item {
            Layout.fillHeight: true
        }

        ColumnLayout {
            Layout.fillWidth: true
            spacing: 22
            opacity: root.intro
            transform: Translate {
                y: 16 * (1 - root.intro)
            }

            BrandLogo {
                Layout.alignment: Qt.AlignHCenter
                size: 92
                sweep: root.sweep
            }

            Text {
                Layout.fillWidth: true
                text: L10n.t.fpTagline
                textFormat: Text.PlainText
                wrapMode: Text.WordWrap
                horizontalAlignment: Text.AlignHCenter
                color: MTokens.textPrimary
                font.pixelSize: 22
                font.weight: Font.DemiBold
                lineHeight: 1.25
            }
        }

        Item {
            Layout.fillHeight: true
        }

        Text {
            Layout.alignment: Qt.AlignHCenter
            text: "Zivazivu"
            textFormat: Text.PlainText
            color: MTokens.textTertiary
            font.pixelSize: 12
            font.weight: Font.DemiBold
            font.letterSpacing: 0.4
        }
    }
}
