import QtQuick
import QtQuick.Layouts
import Zivazivu.L10n
import Zivazivu.Theme
import Zivazivu.Widgets

// The header card of the home: the product logo and name, the tagline, the
// greeting for the hour and today's date over three drifting blobs. While
// they drift the blobs only move: nothing is painted again.
Item {
    id: root

    property string firstName: ""
    // Where the card's fill and blobs are drawn when not in the card: a page
    // that keeps what stands still in a layer draws them beneath it, so that
    // a step of the drift draws the page's cards as one picture rather than
    // each anew. The host is an ancestor of the card; the fill follows the
    // card there.
    property Item backdropHost: null
    readonly property bool light: !MTokens.dark

    implicitWidth: 640
    implicitHeight: content.implicitHeight + 48

    HomeHeroTexts {
        id: texts

        firstName: root.firstName
    }

    HeroBackdrop {
        id: backdrop

        objectName: "heroBackdrop"
        parent: root.backdropHost ?? root
        visible: root.visible
        width: root.width
        height: root.height
        light: root.light
        drifting: root.visible && (root.backdropHost === null || (backdrop.y < root.backdropHost.height && backdrop.y + backdrop.height > 0))
    }

    // The card's place on its host is read as each frame is prepared, after
    // the layout and before the scene takes it: the card moves with the
    // scrolling and with the cards above it, none of which it is told of.
    Connections {
        target: root.backdropHost !== null && root.visible ? root.Window.window : null

        function onAfterAnimating(): void {
            const at = root.mapToItem(root.backdropHost, 0, 0);
            if (backdrop.x !== at.x)
                backdrop.x = at.x;
            if (backdrop.y !== at.y)
                backdrop.y = at.y;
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
