import QtQuick
import QtQuick.Layouts
import Zivazivu.L10n
import Zivazivu.Theme
import Zivazivu.Widgets

// The header card of the home: the product logo and name, the tagline, the
// greeting for the hour and today's date over three drifting blobs. While
// they drift the blobs only move: nothing is painted again.
Rectangle {
    id: root

    property string firstName: ""
    readonly property bool light: !MTokens.dark

    implicitWidth: 640
    implicitHeight: content.implicitHeight + 48
    radius: 24
    clip: true
    gradient: HeroGradient {
        dark: !root.light
    }

    HomeHeroTexts {
        id: texts

        firstName: root.firstName
    }

    HeroBlobsPainter {
        id: blobs

        anchors.fill: parent
        intensity: root.light ? 0.32 : 1.0
        blue: KitPalette.brandBlue
        violet: KitPalette.brandViolet
        cyan: KitPalette.brandCyan

        // One round in 14 s, stepped about three times a second. Each step
        // redraws the whole window, which software rendering fills pixel
        // by pixel; the blobs are soft enough that a step of a few pixels
        // changes no pixel by more than a few levels of 255, and the drift
        // still reads as smooth. Off screen (the home page kept behind
        // another) or at rest it stands, and goes on from there.
        Timer {
            interval: 320
            repeat: true
            running: root.visible && Motion.looping
            onTriggered: blobs.t = (blobs.t + interval / 14000) % 1
        }
    }

    RowLayout {
        id: content

        anchors.fill: parent
        anchors.margins: 24
        spacing: 16

        KitPicture {
            Layout.preferredWidth: 52
            Layout.preferredHeight: 52
            Layout.alignment: Qt.AlignTop
            name: "zivazivu_logo"
            size: 52
        }

        ColumnLayout {
            Layout.fillWidth: true
            spacing: 6

            // Blue running into indigo in the light theme, plain in the dark.
            GradientLabel {
                objectName: "heroName"
                text: "Zivazivu"
                horizontalAlignment: Text.AlignLeft
                startColor: root.light ? KitPalette.brandBlue : MTokens.textPrimary
                endColor: root.light ? KitPalette.brandIndigo : MTokens.textPrimary
                font: MText.adjust(MText.title, 28, 600)
            }

            Text {
                Layout.fillWidth: true
                text: L10n.t.hhwAsistentulTauMedicalInteligent
                textFormat: Text.PlainText
                wrapMode: Text.WordWrap
                color: MTokens.textSecondary
                font: MText.body
            }

            RowLayout {
                Layout.fillWidth: true
                spacing: 10

                Rectangle {
                    objectName: "greeting"
                    Layout.preferredWidth: greeting.implicitWidth + 20
                    Layout.preferredHeight: greeting.implicitHeight + 8
                    radius: height / 2
                    color: MTokens.at(MTokens.accent, 0.12)

                    Text {
                        id: greeting

                        anchors.centerIn: parent
                        text: texts.greeting
                        textFormat: Text.PlainText
                        color: MTokens.accent
                        font: MText.adjust(MText.small, 13, 600)
                    }
                }

                Text {
                    Layout.fillWidth: true
                    text: texts.dateLine
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    color: MTokens.textSecondary
                    font: MText.small
                }
            }
        }
    }
}
