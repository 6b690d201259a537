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

        ItemDelegate {
            id: tile

            required property var modelData

            width: (root.width - (root.columns - 1) * 12) / root.columns
            height: 124
            padding: 14
            Accessible.name: tile.modelData.title
            onClicked: root.openTile(tile.modelData)
            Keys.onReturnPressed: root.openTile(tile.modelData)

            background: Rectangle {
                radius: 22
                color: MTokens.dark ? MTokens.surface : HomePalette.ink
                border.width: tile.visualFocus ? 2 : 1
                border.color: tile.visualFocus ? MTokens.accent
                    : (MTokens.dark ? MTokens.at(HomePalette.ink, 0.08) : MTokens.hairline)
            }

            contentItem: Item {
                KitPicture {
                    name: "explore/" + tile.modelData.picture
                    size: 44
                }

                RoundButton {
                    anchors.right: parent.right
                    width: 32
                    height: 32
                    text: Glyphs.plus
                    font.family: Glyphs.family
                    Accessible.name: L10n.t.exAdaugaLa(tile.modelData.title)
                    onClicked: root.add(tile.modelData)
                }

                Column {
                    anchors.bottom: parent.bottom
                    width: parent.width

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
}
