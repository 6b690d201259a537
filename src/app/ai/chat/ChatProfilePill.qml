import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zivazivu.Ai
import Zivazivu.Features.Shell
import Zivazivu.L10n
import Zivazivu.Theme
import Zivazivu.Widgets

// Who the conversation is about; with more than one person a tap opens
// the picker.
GlassPill {
    id: root

    required property PersonSwitcherState people
    readonly property bool choosable: root.people.people.length > 1
    readonly property string shownName: root.people.hasPerson ? root.people.name : L10n.t.navEu

    signal pickRequested

    enabled: root.choosable
    Accessible.name: root.shownName
    onClicked: root.pickRequested()

    contentItem: RowLayout {
        spacing: 8

        MAvatar {
            size: 28
            ring: false
            name: root.shownName
            photoUrl: root.people.photo
            colors: root.people.colors
        }

        Text {
            Layout.fillWidth: true
            text: root.shownName
            textFormat: Text.PlainText
            elide: Text.ElideRight
            maximumLineCount: 1
            font.pixelSize: 15
            font.weight: 600
            color: AiPalette.text
        }

        Text {
            visible: root.choosable
            text: Glyphs.chevronDown
            textFormat: Text.PlainText
            font.family: Glyphs.family
            font.pixelSize: 16
            color: AiPalette.secondary
        }
    }
}
