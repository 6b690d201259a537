import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zivazivu.Features.Family
import Zivazivu.State
import Zivazivu.Theme
import Zivazivu.Widgets

// One person of the shell's stand-in: switch to them, or share them.
RowLayout {
    id: row

    property var entry: ({ "person": { "id": 0, "displayName": "", "avatarUrl": "", "colors": [], "relationLabel": "" }, "context": null, "share": null, "look": null })
    readonly property var person: row.entry.person

    spacing: 10

    MAvatar {
        size: 36
        name: row.person.displayName
        photoUrl: row.person.avatarUrl
        colors: row.person.colors
    }

    Button {
        objectName: "switch-" + row.person.id
        text: row.person.displayName + " · " + row.person.relationLabel
        onClicked: ProfileSwitch.switchProfile(row.entry.context, row.person.id)
    }

    Button {
        objectName: "share-" + row.person.id
        text: Glyphs.qrCode
        font.family: Glyphs.family
        enabled: row.entry.share !== null
        onClicked: {
            row.entry.share.personId = row.person.id;
            row.entry.share.open();
        }
    }

    Button {
        objectName: "look-" + row.person.id
        enabled: row.entry.look !== null
        text: Glyphs.pencil
        font.family: Glyphs.family
        onClicked: {
            row.entry.look.personId = row.person.id;
            row.entry.look.open();
        }
    }
}
