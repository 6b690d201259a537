import QtQuick
import Zivazivu.Features.Onboarding
import QtQuick.Controls
import Zivazivu.Theme
import Zivazivu.Widgets

// The frame of every onboarding step: a centred card over two soft colour
// blobs, with an optional back button and illustration, the title and
// subtitle, the step's fields, the primary button and an optional link.
Rectangle {
    id: root

    property string title: ""
    property string subtitle: ""
    default property alias body: bodyHolder.data
    property Component illustration: null
    property string primaryLabel: ""
    property bool hasPrimaryAction: false
    property bool busy: false
    property string secondaryLabel: ""
    property bool hasBackAction: false
    property string backLabel: ""

    signal primaryTriggered
    signal secondaryTriggered
    signal backTriggered

    color: MTokens.background

    SoftGlow {
        tint: KitPalette.brandCyan
        diameter: 620
        strength: MTokens.dark ? 0.3 : 0.22
        x: -310
        y: -310
    }

    SoftGlow {
        tint: KitPalette.brandViolet
        diameter: 620
        strength: MTokens.dark ? 0.3 : 0.22
        x: root.width - 310
        y: root.height - 310
    }

    ScrollView {
        id: scroll

        anchors.fill: parent
        contentWidth: availableWidth

        Item {
            width: parent.width
            implicitHeight: Math.max(card.height + 48, root.height)

            MCard {
                id: card

                objectName: "onboardingCard"
                anchors.centerIn: parent
                width: Math.min(460, parent.width - 32)
                height: Math.max(560, content.implicitHeight + 64)
                radius: 28
                padding: 32

                Column {
                    id: content

                    width: parent.width
                    spacing: 14

                    PressScale {
                        anchors.left: parent.left
                        visible: root.hasBackAction
                        width: 40
                        height: 40
                        Accessible.role: Accessible.Button
                        Accessible.name: root.backLabel
                        onTapped: root.backTriggered()

                        Rectangle {
                            width: 40
                            height: 40
                            radius: 20
                            color: MTokens.surface
                            border.width: 1
                            border.color: MTokens.hairline

                            Text {
                                anchors.centerIn: parent
                                text: Glyphs.arrowLeft
                                textFormat: Text.PlainText
                                font.family: Glyphs.family
                                font.pixelSize: 18
                                color: MTokens.textPrimary
                                // Back points to the start edge.
                                rotation: root.LayoutMirroring.enabled ? 180 : 0
                            }
                        }
                    }

                    // Narrower, and so lower, where the window is too low for
                    // the whole card with the picture at full size.
                    Loader {
                        // The card's height left once its margins, the back
                        // button, the gap below and the rest are counted.
                        readonly property real room: root.height - 48 - 2 * card.padding - (root.hasBackAction ? 40 + content.spacing : 0) - 2 * content.spacing - 4 - rest.implicitHeight

                        objectName: "onboardingPicture"
                        active: root.illustration !== null
                        visible: active
                        anchors.horizontalCenter: parent.horizontalCenter
                        width: Math.max(parent.width / 2, Math.min(parent.width, room * 1.05))
                        sourceComponent: root.illustration
                    }

                    Item {
                        width: 1
                        height: root.hasBackAction || root.illustration !== null ? 4 : 24
                    }

                    Column {
                        id: rest

                        width: parent.width
                        spacing: content.spacing

                        Text {
                            width: parent.width
                            text: root.title
                            textFormat: Text.PlainText
                            wrapMode: Text.WordWrap
                            color: MTokens.textPrimary
                            font.pixelSize: 28
                            font.weight: Font.Bold
                        }

                        Text {
                            width: parent.width
                            text: root.subtitle
                            textFormat: Text.PlainText
                            wrapMode: Text.WordWrap
                            color: MTokens.textSecondary
                            font.pixelSize: 15
                        }

                        Item {
                            id: bodyHolder

                            width: parent.width
                            implicitHeight: childrenRect.height
                            height: implicitHeight
                        }

                        OnboardingPrimaryButton {
                            width: parent.width
                            label: root.primaryLabel
                            hasAction: root.hasPrimaryAction
                            busy: root.busy
                            onTriggered: root.primaryTriggered()
                        }

                        AbstractButton {
                            visible: root.secondaryLabel !== ""
                            anchors.horizontalCenter: parent.horizontalCenter
                            implicitHeight: 40
                            implicitWidth: contentItem.implicitWidth + 16
                            onClicked: root.secondaryTriggered()

                            contentItem: Text {
                                text: root.secondaryLabel
                                textFormat: Text.PlainText
                                color: MTokens.textSecondary
                                font.pixelSize: 15
                                horizontalAlignment: Text.AlignHCenter
                                verticalAlignment: Text.AlignVCenter
                            }
                        }
                    }
                }
            }
        }
    }

    FocusFollower {
        flickable: scroll.contentItem as Flickable
    }
}
