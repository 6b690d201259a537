pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import Zivazivu.Features.HomeLayout
import Zivazivu.L10n
import Zivazivu.Mobile
import Zivazivu.Theme
import Zivazivu.Widgets

// Twelve tiles, one per area: a tap opens the area, the add button opens
// it with its add sheet requested.
Grid {
    id: root

    readonly property var tiles: HomeExplore.tiles()

    signal navigate(string route)
    signal hosted(string page, string title)

    function add(tile: var): void {
        if (tile.request !== "")
            PendingAdd.set(tile.request);
        root.openTile(tile);
    }

    function openTile(tile: var): void {
        if (tile.hosted)
            root.hosted(tile.route, tile.hostedTitle);
        else
            root.navigate(tile.route);
    }

    columns: HomeExplore.columns(root.width)
    rowSpacing: 12
    columnSpacing: 12

    Repeater {
        model: root.tiles

        PressScale {
            id: tile

            required property var modelData

            objectName: "explore-" + tile.modelData.picture
            width: (root.width - (root.columns - 1) * 12) / root.columns
            height: 124
            focusRadius: 22
            Accessible.role: Accessible.Button
            Accessible.name: tile.modelData.title
            onTapped: root.openTile(tile.modelData)

            SoftShadow {
                visible: !MTokens.dark
                radius: 22
                blur: 12
                offsetY: 3
                hollow: true
                color: MTokens.at(KitPalette.shadow, 0.06)
            }

            Rectangle {
                anchors.fill: parent
                radius: 22
                color: MTokens.dark ? MTokens.surface : HomePalette.ink
                border.width: 1
                border.color: MTokens.dark ? MTokens.at(HomePalette.ink, 0.08) : MTokens.hairline
            }

            KitPicture {
                anchors.left: parent.left
                anchors.top: parent.top
                anchors.margins: 14
                name: "explore/" + tile.modelData.picture
                size: 44
            }

            RoundButton {
                anchors.right: parent.right
                anchors.top: parent.top
                anchors.margins: 14
                width: 32
                height: 32
                text: Glyphs.plus
                font.family: Glyphs.family
                Accessible.name: L10n.t.exAdaugaLa(tile.modelData.title)
                onClicked: root.add(tile.modelData)
            }

            Column {
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                anchors.margins: 14

                Text {
                    width: parent.width
                    text: tile.modelData.title
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    font: MText.adjust(MText.body, 14, 500)
                    color: MTokens.textPrimary
                }

                Text {
                    width: parent.width
                    text: tile.modelData.subtitle
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    font: MText.adjust(MText.small, 12, 400)
                    color: MTokens.textSecondary
                }
            }
        }
    }
}
