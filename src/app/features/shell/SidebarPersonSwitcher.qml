pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zivazivu.Theme
import Zivazivu.Widgets
import Zivazivu.L10n
import Zivazivu.Features.BloodType
import Zivazivu.Features.Shell

// Who is shown, with up to three small avatars of the others (in the rail,
// the avatar alone); a tap opens the person menu (or the people page when
// nobody is loaded yet).
PressScale {
    id: root

    property string accountName: ""
    property string accountPhoto: ""
    property bool compact: false
    readonly property bool highlighted: hover.hovered || menu.opened

    objectName: "personSwitcher"
    implicitHeight: block.implicitHeight
    Accessible.role: Accessible.Button
    Accessible.name: L10n.t.asProfilActiv + ": " + people.name
    onTapped: {
        if (people.canOpenMenu())
            menu.open();
    }

    PersonSwitcherState {
        id: people

        accountName: root.accountName
        accountPhoto: root.accountPhoto
    }

    HoverHandler {
        id: hover

        cursorShape: Qt.PointingHandCursor
    }

    Rectangle {
        id: block

        width: root.width
        implicitHeight: line.implicitHeight + 14
        radius: 12
        color: MTokens.at(MTokens.raised, root.highlighted ? 1 : MTokens.dark ? 0.7 : 0.72)
        border.width: 0.5
        border.color: MTokens.at(KitPalette.shadowInk, MTokens.dark ? 0.35 : 0.08)

        Behavior on color {
            ColorAnimation {
                duration: 150
            }
        }

        SoftShadow {
            radius: block.radius
            blur: root.highlighted ? 10 : 4
            offsetY: 2
            color: MTokens.at(KitPalette.shadowInk, MTokens.dark ? 0.3 : root.highlighted ? 0.1 : 0.05)
        }

        RowLayout {
            id: line

            anchors.fill: parent
            anchors.leftMargin: root.compact ? (block.width - 32) / 2 : 7
            anchors.topMargin: 7
            anchors.rightMargin: root.compact ? 0 : 9
            anchors.bottomMargin: 7
            spacing: 0

            MAvatar {
                objectName: "personSwitcherAvatar"
                size: 32
                name: people.name
                photoUrl: people.photo
                colors: people.colors
            }

            ColumnLayout {
                visible: !root.compact
                Layout.fillWidth: true
                Layout.leftMargin: 10
                spacing: 1

                Text {
                    text: L10n.t.asProfilActiv
                    textFormat: Text.PlainText
                    color: MTokens.navGroup
                    font.family: "Inter"
                    font.pixelSize: 11
                    font.weight: Font.Medium
                    font.letterSpacing: 0.2
                }

                Text {
                    Layout.fillWidth: true
                    objectName: "personSwitcherName"
                    horizontalAlignment: Text.AlignLeft
                    text: people.name
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    color: MTokens.navLabelStrong
                    font.family: "Inter"
                    font.pixelSize: 14
                    font.weight: Font.DemiBold
                    font.letterSpacing: -0.1
                }
            }

            Item {
                visible: people.others.length > 0 && !root.compact
                Layout.rightMargin: 6
                implicitWidth: (people.others.length - 1) * 11 + 18
                implicitHeight: 18

                Repeater {
                    model: people.others

                    delegate: Rectangle {
                        id: small

                        required property var modelData
                        required property int index

                        x: small.index * 11
                        width: 18
                        height: 18
                        radius: 9
                        color: MTokens.raised

                        MAvatar {
                            anchors.centerIn: parent
                            size: 16
                            ring: false
                            name: small.modelData.name
                            photoUrl: small.modelData.photo
                            colors: small.modelData.colors
                        }
                    }
                }
            }

            Text {
                visible: !root.compact
                text: ShellGlyphs.chevronDown
                textFormat: Text.PlainText
                color: MTokens.textTertiary
                font.family: "lucide"
                font.pixelSize: 14
            }
        }
    }

    // In the rail the name is not drawn: the avatar names the person.
    AppToolTip {
        visible: root.compact && (root.highlighted || root.focused) && !menu.opened
        text: root.Accessible.name
    }

    PersonMenu {
        id: menu

        objectName: "personMenu"
        // Under the switcher, from its start edge: the right one right to left.
        x: root.LayoutMirroring.enabled ? root.width - menu.width : 0
        y: root.height + 6
        people: people.people
        onChosen: id => people.choose(id)
        onManage: people.manage()
        onBloodTypeAsked: person => bloodTypePrompt.editFor(person)
    }

    BloodTypePrompt {
        id: bloodTypePrompt

        parentItem: root
    }
}
