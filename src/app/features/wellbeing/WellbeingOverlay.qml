pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import Zivazivu.Features.Shell
import Zivazivu.Features.Wellbeing
import Zivazivu.L10n
import Zivazivu.Theme
import Zivazivu.Widgets

// "How do you feel right now?" over the blurred, dimmed window: it grows
// from where it was asked for and closes shortly after a save.
Popup {
    id: root

    property Item backdrop: null
    property real progress: 0
    property bool darkAtOpen: false
    readonly property WellbeingOverlayState overlay: overlayState

    function openFrom(origin: rect): void {
        overlayState.start(origin, Qt.size(root.width, root.height));
        root.darkAtOpen = MTokens.dark;
        blur.refresh();
        root.open();
    }

    parent: Overlay.overlay
    x: 0
    y: 0
    width: parent ? parent.width : 0
    height: parent ? parent.height : 0
    padding: 0
    modal: false
    focus: true
    closePolicy: Popup.CloseOnEscape
    background: null
    onAboutToHide: overlayState.close()
    // What opened the overlay (the quick add) may still have been fading out
    // in the first picture.
    onOpened: blur.refresh()

    enter: Transition {
        NumberAnimation {
            property: "progress"
            from: 0
            to: 1
            duration: 320
            easing.type: Easing.OutCubic
        }
    }

    exit: Transition {
        NumberAnimation {
            property: "progress"
            from: 1
            to: 0
            duration: 320
            easing.type: Easing.InCubic
        }
    }

    WellbeingOverlayState {
        id: overlayState

        onCloseRequested: root.close()
    }

    WbPalette {
        id: wbPalette
    }

    Item {
        anchors.fill: parent

        // Blurred at half the window's size and drawn twice as large: a blur
        // this wide looks the same, and each frame of the opening costs a
        // quarter of a full-size one.
        BackdropBlur {
            id: blur

            width: parent.width / 2
            height: parent.height / 2
            scale: 2
            transformOrigin: Item.TopLeft
            layer.enabled: true
            layer.smooth: true
            visible: root.progress >= 0.01
            source: root.backdrop
            sigma: (18 * root.progress + 0.01) / 2
        }

        Rectangle {
            anchors.fill: parent
            color: MTokens.at(wbPalette.shadow, (root.darkAtOpen ? 0.46 : 0.24) * root.progress)
        }

        MouseArea {
            anchors.fill: parent
            onClicked: overlayState.close()
        }

        Flickable {
            id: scroller

            anchors.fill: parent
            contentHeight: Math.max(scroller.height, card.height + 48)
            boundsBehavior: Flickable.StopAtBounds
            interactive: card.height + 48 > scroller.height

            Rectangle {
                id: card

                objectName: "wellbeingOverlayCard"
                x: (scroller.width - card.width) / 2
                y: Math.max(24, (scroller.height - card.height) / 2)
                width: Math.min(440, scroller.width - 32)
                height: content.implicitHeight + 48
                radius: 28
                color: wbPalette.surface
                border.width: 0.5
                border.color: wbPalette.hairline
                opacity: root.progress
                transform: Scale {
                    origin.x: (overlayState.growth.x + 1) / 2 * root.width - card.x
                    origin.y: (overlayState.growth.y + 1) / 2 * root.height - card.y + scroller.contentY
                    xScale: 0.9 + 0.1 * root.progress
                    yScale: 0.9 + 0.1 * root.progress
                }

                SoftShadow {
                    radius: card.radius
                    blur: 40
                    offsetY: 18
                    color: MTokens.at(wbPalette.shadow, wbPalette.dark ? 0.55 : 0.18)
                }

                // Taps on the card stay on it.
                MouseArea {
                    anchors.fill: parent
                }

                Column {
                    id: content

                    x: 24
                    y: 24
                    width: card.width - 48
                    spacing: 18

                    Row {
                        width: content.width
                        spacing: 8

                        Text {
                            width: content.width - closeButton.width - 8
                            text: L10n.t.wcCumTeSimtiAcum
                            textFormat: Text.PlainText
                            wrapMode: Text.WordWrap
                            color: wbPalette.text
                            font.pointSize: 20
                            font.weight: Font.DemiBold
                        }

                        RoundIcon {
                            id: closeButton

                            wb: wbPalette
                            // close
                            glyph: "\ue5cd"
                            label: L10n.t.trClose
                            onTapped: overlayState.close()
                        }
                    }

                    WellbeingPicker {
                        width: content.width
                        picker: overlayState.picker
                        wb: wbPalette
                    }
                }
            }
        }
    }
}
