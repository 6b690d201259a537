import QtQuick
import Zivazivu.Features.Family
import Zivazivu.Theme
import Zivazivu.Widgets
import Zivazivu.L10n

// The member card of one person: a glass card hanging from a clip, with the
// member number, the photo in a ring of the person's colours, the first
// name, the tagline and three tiles. Tilted, each layer shifts by its own
// share, the nearer ones more.
Item {
    id: root

    property var person: null
    property real cardWidth: 240
    property real cardHeight: 302.4
    property real emphasis: 0.6
    property bool dark: MTokens.dark
    // The card's tilt, each axis from -1 to 1.
    property point tilt: Qt.point(0, 0)
    // The gleam across the glass, 0 to 1 while it runs, else -1.
    property real sweep: -1
    // How far the card is pressed, 0 to 1.
    property real press: 0
    readonly property bool placeholder: root.person === null || root.person === undefined
    readonly property color muted: MTokens.badgeMuted
    readonly property real e: Math.max(0, Math.min(1, root.emphasis))
    // The parallax shift from the leading edge, as the page reads: the
    // anchored layers mirror by themselves, the placed ones take shiftX.
    readonly property real tx: 10 * root.tilt.x
    readonly property real ty: 10 * root.tilt.y
    readonly property real shiftX: root.LayoutMirroring.enabled ? -root.tx : root.tx

    implicitWidth: root.cardWidth
    implicitHeight: root.cardHeight + 60

    // The slab under the glass: it casts the card's three shadows.
    Item {
        x: 0.15 * root.shiftX
        y: 60 + 0.15 * root.ty
        width: root.cardWidth
        height: root.cardHeight

        SoftShadow {
            radius: card.radius
            blur: 44
            offsetX: -10
            offsetY: 18
            hollow: true
            color: MTokens.at(KitPalette.badgeGlowSky, 0.16 + 0.14 * root.e)
        }

        SoftShadow {
            radius: card.radius
            blur: 44
            offsetX: 12
            offsetY: 20
            hollow: true
            color: MTokens.at(KitPalette.badgeGlowViolet, 0.18 + 0.14 * root.e)
        }

        SoftShadow {
            radius: card.radius
            blur: 30
            offsetY: 16
            hollow: true
            color: MTokens.at(MTokens.badgeInk, 0.08 + 0.08 * root.e + 0.06 * root.press)
        }
    }

    Rectangle {
        id: card

        x: 0.3 * root.shiftX
        y: 60 + 0.3 * root.ty
        width: root.cardWidth
        height: root.cardHeight
        radius: 0.075 * root.cardWidth
        border.width: 1.4
        border.color: MTokens.at(KitPalette.onBrand, root.dark ? 0.14 : 0.9)
        gradient: Gradient {
            GradientStop { position: 0; color: MTokens.at(MTokens.badgeTop, root.dark ? 0.94 : 0.88 + 0.08 * root.emphasis) }
            GradientStop { position: 0.5; color: MTokens.at(MTokens.badgeMiddle, root.dark ? 0.92 : 0.84 + 0.08 * root.emphasis) }
            GradientStop { position: 1; color: MTokens.at(MTokens.badgeBottom, root.dark ? 0.92 : 0.80 + 0.08 * root.emphasis) }
        }

        BadgeGlassLights {
            anchors.fill: parent
            radius: card.radius
            dark: root.dark
            sweep: root.sweep
        }
    }

    Item {
        id: content

        y: 60
        width: root.cardWidth
        height: root.cardHeight

        Column {
            visible: !root.placeholder
            anchors.right: parent.right
            anchors.rightMargin: 0.075 * root.cardWidth - 0.7 * root.tx
            y: 0.075 * root.cardHeight + 0.7 * root.ty
            spacing: 0.008 * root.cardWidth

            Text {
                anchors.right: parent.right
                text: L10n.t.fpMember
                textFormat: Text.PlainText
                color: root.muted
                font.pixelSize: 0.036 * root.cardWidth
                font.weight: Font.DemiBold
                font.letterSpacing: L10n.format.tracking(2.4)
            }

            Text {
                anchors.right: parent.right
                text: root.placeholder ? "" : root.person.memberNumber
                textFormat: Text.PlainText
                color: root.muted
                font.pixelSize: 0.04 * root.cardWidth
                font.weight: Font.DemiBold
            }
        }

        Rectangle {
            id: ring

            readonly property real d: 0.46 * root.cardWidth

            anchors.horizontalCenter: parent.horizontalCenter
            anchors.horizontalCenterOffset: 0.5 * root.tx
            y: 0.165 * root.cardHeight + 0.5 * root.ty
            width: d
            height: d
            radius: d / 2
            color: root.placeholder ? MTokens.surfaceMuted : "transparent"
            gradient: root.placeholder ? null : ringGradient

            Gradient {
                id: ringGradient

                GradientStop { position: 0; color: root.placeholder ? MTokens.surfaceMuted : root.person.softColors[0] }
                GradientStop { position: 1; color: root.placeholder ? MTokens.surfaceMuted : root.person.softColors[root.person.softColors.length - 1] }
            }

            Rectangle {
                anchors.fill: parent
                anchors.margins: 0.035 * ring.d
                radius: width / 2
                color: KitPalette.panel

                MAvatar {
                    visible: !root.placeholder
                    anchors.centerIn: parent
                    size: parent.width - 0.06 * ring.d
                    name: root.placeholder ? "" : root.person.displayName
                    photoUrl: root.placeholder ? "" : root.person.avatarUrl
                    colors: root.placeholder ? [] : root.person.colors
                    ring: false
                }
            }
        }

        Column {
            visible: !root.placeholder
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.leftMargin: 0.06 * root.cardWidth + 0.6 * root.tx
            anchors.rightMargin: 0.06 * root.cardWidth - 0.6 * root.tx
            y: 0.165 * root.cardHeight + ring.height + 0.04 * root.cardHeight + 0.6 * root.ty
            spacing: 0.012 * root.cardHeight

            Text {
                width: parent.width
                height: BadgeMetrics.lineHeight(font.pixelSize)
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                text: root.placeholder ? "" : root.person.firstName
                textFormat: Text.PlainText
                elide: Text.ElideRight
                color: MTokens.badgeInk
                font.pixelSize: 0.105 * root.cardWidth
                font.weight: Font.DemiBold
                font.letterSpacing: -0.6
            }

            Text {
                width: parent.width
                height: BadgeMetrics.lineHeight(font.pixelSize)
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                text: root.placeholder ? "" : root.person.tagline
                textFormat: Text.PlainText
                elide: Text.ElideRight
                color: root.muted
                font.pixelSize: 0.048 * root.cardWidth
                font.weight: Font.Medium
            }
        }

        Row {
            visible: !root.placeholder
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.horizontalCenterOffset: 0.7 * root.tx
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 0.06 * root.cardHeight - 0.7 * root.ty

            BadgeTile {
                cardWidth: root.cardWidth
                dark: root.dark
                icon: Glyphs.heart
                tint: KitPalette.tileRose
                light: KitPalette.tileRoseLight
                label: L10n.t.fpMedications
            }

            BadgeTile {
                cardWidth: root.cardWidth
                dark: root.dark
                icon: Glyphs.barChart
                tint: KitPalette.tileBlue
                light: KitPalette.tileBlueLight
                label: L10n.t.fpProgress
            }

            BadgeTile {
                readonly property bool attention: !root.placeholder && root.person.attention

                cardWidth: root.cardWidth
                dark: root.dark
                icon: Glyphs.shieldCheck
                tint: attention ? KitPalette.tileAmber : KitPalette.tileGreen
                light: attention ? KitPalette.tileAmberLight : KitPalette.tileGreenLight
                label: L10n.t.fpHealth
            }
        }
    }

    Rectangle {
        readonly property real b: Math.min(0.2 * root.cardWidth, 60)

        x: root.cardWidth / 2 - width / 2 + 0.4 * root.shiftX
        y: 60 - b + 0.4 * root.ty
        width: 0.24 * root.cardWidth
        height: 0.09 * root.cardWidth + b
        radius: 0.22 * width
        border.width: 1
        border.color: MTokens.at(KitPalette.onBrand, root.dark ? 0.12 : 0.75)
        gradient: Gradient {
            GradientStop { position: 0; color: MTokens.ringStart }
            GradientStop { position: 1; color: MTokens.ringEnd }
        }
    }

    Rectangle {
        x: root.cardWidth / 2 - 0.6 * 0.24 * root.cardWidth + 0.3 * root.shiftX
        y: 60 - 0.014 * root.cardWidth + 0.3 * root.ty
        width: 1.2 * 0.24 * root.cardWidth
        height: 0.055 * root.cardWidth
        radius: 0.45 * height
        color: MTokens.ringCore
        border.width: 1
        border.color: MTokens.at(KitPalette.onBrand, root.dark ? 0.1 : 0.8)

        Rectangle {
            anchors.centerIn: parent
            width: 0.62 * parent.width
            height: 0.3 * parent.height
            radius: 0.15 * parent.height
            color: MTokens.at(KitPalette.ringShadow, 0.35)
        }
    }
}
