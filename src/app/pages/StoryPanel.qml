import QtQuick
import Zivazivu.Pages
import Zivazivu.Theme
import Zivazivu.Widgets
import Zivazivu.L10n

// The story beside the form in the wide layout: the brand gradient with
// rings and four drifting pictures, the headline, the promise and three
// chips.
Item {
    id: root

    // The hero band of the narrow layout shows the brand without the text.
    property bool compact: false
    // The pictures' orbit: one turn in 9 s, still where motion is reduced.
    // Each layout's panel has its own, so only the one shown moves.
    property real clock
    // The lock's size; the others are drawn in proportion to it.
    readonly property real art: root.compact ? Math.min(0.5 * root.width, 170) : Math.min(0.58 * root.width, 0.56 * root.height)
    readonly property real watchSize: root.compact ? Math.min(0.32 * root.width, 112) : 0.46 * root.art

    // The left edge of a piece placed `x` from the start side: the rings and
    // pictures turn over with right-to-left text, so that the headline's side
    // stays clear of them.
    function fromStart(x: real, width: real): real {
        return root.LayoutMirroring.enabled ? root.width - x - width : x;
    }

    NumberAnimation on clock {
        from: 0
        to: 1
        duration: 9000
        loops: Animation.Infinite
        running: root.visible && !Motion.reduced
        paused: running && !Motion.looping
    }

    Item {
        anchors.fill: parent

        SoftShadow {
            radius: panel.radius
            blur: 30
            offsetY: 12
            color: MTokens.at(KitPalette.brandBlue, 0.25)
        }
    }

    GradientFill {
        id: panel

        anchors.fill: parent
        radius: root.compact ? 28 : 30
        colors: [MTokens.storyStart, MTokens.storyMiddle, MTokens.storyEnd]
        clip: true

        Repeater {
            // Two rings at the bottom of the end side, partly outside, and one
            // at the top of the start side.
            model: {
                const big = root.compact ? 260 : 0.95 * root.height;
                const middle = 0.62 * root.height;
                const small = root.compact ? 180 : 240;
                const rings = [{ "diameter": big, "x": root.fromStart(root.width - 0.7 * big, big), "y": root.height - 0.7 * big }];
                if (!root.compact)
                    rings.push({ "diameter": middle, "x": root.fromStart(root.width - 0.7 * middle, middle), "y": root.height - 0.7 * middle });
                rings.push({ "diameter": small, "x": root.fromStart(-0.3 * small, small), "y": -0.3 * small });
                return rings;
            }

            delegate: Rectangle {
                id: ring

                required property var modelData

                width: ring.modelData.diameter
                height: width
                radius: width / 2
                x: ring.modelData.x
                y: ring.modelData.y
                color: MTokens.at(KitPalette.onBrand, 0.06)
                border.width: 1
                border.color: MTokens.at(KitPalette.onBrand, 0.22)
            }
        }

        SoftGlow {
            visible: root.compact
            tint: MTokens.storyShadow
            diameter: 0.7 * root.art
            strength: 0.5
            x: lock.x + (lock.width - width) / 2
            y: lock.y + 0.92 * lock.height - height / 2
            transform: Scale {
                origin.y: 0.35 * root.art
                yScale: 0.2
            }
        }

        FloatingPicture {
            source: Qt.resolvedUrl("assets/images/login/watch.svg")
            clock: root.clock
            size: root.watchSize
            phase: 0.35
            amplitude: root.compact ? 5 : 7
            baseRotation: -0.05
            x: root.fromStart(root.compact ? 18 : 36, size)
            y: root.height - size - (root.compact ? 10 : 28)
        }

        FloatingPicture {
            source: Qt.resolvedUrl("assets/images/login/atom.svg")
            clock: root.clock
            size: root.compact ? 0.64 * root.watchSize : 0.4 * root.art
            phase: 0.6
            amplitude: root.compact ? 6 : 8
            x: root.fromStart(root.compact ? 0.36 * root.width : root.width - size - 24, size)
            y: root.compact ? 18 : 24
        }

        FloatingPicture {
            visible: !root.compact
            source: Qt.resolvedUrl("assets/images/login/record.svg")
            clock: root.clock
            size: 0.3 * root.art
            phase: 0.8
            amplitude: 6
            baseRotation: 0.06
            x: root.fromStart(0.75 * root.width - size / 2, size)
            y: 0.22 * root.height
        }

        FloatingPicture {
            id: lock

            objectName: "storyLock"
            source: Qt.resolvedUrl("assets/images/login/lock.svg")
            clock: root.clock
            size: root.art
            amplitude: root.compact ? 7 : 9
            x: root.fromStart(root.width - (root.compact ? size + 16 : 0.9 * size), size)
            y: root.height - (root.compact ? 0.95 : 0.92) * size
        }
    }

    Column {
        x: root.compact ? 20 : 36
        y: root.compact ? 20 : 36
        width: root.width - 2 * x
        spacing: 18

        Row {
            anchors.left: parent.left
            spacing: 10

            KitPicture {
                name: "zivazivu_logo"
                size: root.compact ? 30 : 40
            }

            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: "Zivazivu"
                textFormat: Text.PlainText
                color: KitPalette.onBrand
                font.pixelSize: root.compact ? 18 : 22
                font.weight: Font.Bold
            }
        }

        Text {
            anchors.left: parent.left
            visible: !root.compact
            width: Math.max(240, 0.6 * root.width)
            text: L10n.t.lpDosarulTauMedicalMereuCu
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
            color: KitPalette.onBrand
            font.pixelSize: 38
            font.weight: Font.Bold
        }

        Text {
            anchors.left: parent.left
            visible: !root.compact
            width: Math.max(240, 0.55 * root.width)
            text: L10n.t.lpVitaleSimptomeAnalizeSiDocumente
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
            color: MTokens.at(KitPalette.onBrand, 0.85)
            font.pixelSize: 16
        }

        Flow {
            visible: !root.compact
            width: parent.width
            spacing: 8

            Repeater {
                model: [["\ue36e", L10n.t.lpJurnalSiVitale], ["\ue323", L10n.t.lpDocumenteScanate], ["\ue412", L10n.t.lpAsistentAi]]

                delegate: Rectangle {
                    id: chipBox

                    required property var modelData

                    width: chip.implicitWidth + 28
                    height: 34
                    radius: 17
                    color: MTokens.at(KitPalette.onBrand, 0.15)

                    Row {
                        id: chip

                        anchors.centerIn: parent
                        spacing: 6

                        Text {
                            text: chipBox.modelData[0]
                            textFormat: Text.PlainText
                            font.family: Glyphs.family
                            font.pixelSize: 15
                            color: KitPalette.onBrand
                        }

                        Text {
                            text: chipBox.modelData[1]
                            textFormat: Text.PlainText
                            color: KitPalette.onBrand
                            font.pixelSize: 13
                            font.weight: Font.DemiBold
                        }
                    }
                }
            }
        }
    }
}
