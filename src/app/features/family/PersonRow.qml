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

    property var modelData: ({ "person": { "id": 0, "displayName": "", "avatarUrl": "", "colors": [], "relationLabel": "" }, "context": null, "share": null })
    readonly property var person: row.modelData.person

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
        onClicked: ProfileSwitch.switchProfile(row.modelData.context, row.person.id)
    }

    Button {
        objectName: "share-" + row.person.id
        text: Glyphs.qrCode
        font.family: Glyphs.family
        enabled: row.modelData.share !== null
        onClicked: {
            row.modelData.share.personId = row.person.id;
            row.modelData.share.open();
        }
    }
}
