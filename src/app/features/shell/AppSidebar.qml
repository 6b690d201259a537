pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zivazivu.Theme
import Zivazivu.L10n
import Zivazivu.Features.Shell

// The shell's left column: the person switcher, the search, the menu of the
// shell's pages in titled groups, and the settings row at the bottom. As a
// rail (`compact`) it keeps the avatar and the rows' icons, each row naming
// its page in a tooltip; the top bar keeps the search.
GlassSidebar {
    id: root

    property string accountName: ""
    property string accountPhoto: ""
    property string currentRoute: "/home"

    signal navigate(string route)

    SidebarState {
        id: menu

        currentRoute: root.currentRoute
        search: search.text
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        Item {
            implicitHeight: 38
        }

        SidebarPersonSwitcher {
            Layout.fillWidth: true
            compact: root.compact
            Layout.leftMargin: 10
            Layout.topMargin: 2
            Layout.rightMargin: 10
            Layout.bottomMargin: 10
            accountName: root.accountName
            accountPhoto: root.accountPhoto
        }

        SidebarSearchField {
            id: search

            visible: !root.compact
            Layout.fillWidth: true
            Layout.leftMargin: 18
            Layout.rightMargin: 18
        }

        Item {
            implicitHeight: 6
        }

        ListView {
            id: list

            readonly property int selectedIndex: menu.selectedIndex

            // A new list (another search) starts at the top; the selected
            // entry is brought back into view, also on another page.
            function showSelected(): void {
                if (menu.selectedIndex >= 0)
                    list.positionViewAtIndex(menu.selectedIndex, ListView.Contain);
            }

            objectName: "sidebarMenu"
            Layout.fillWidth: true
            Layout.fillHeight: true
            leftMargin: 10
            rightMargin: 10
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            model: menu.listed
            onModelChanged: reveal.restart()
            onSelectedIndexChanged: reveal.restart()
            onHeightChanged: reveal.restart()

            // Once the new rows are laid out.
            Timer {
                id: reveal

                interval: 0
                onTriggered: list.showSelected()
            }

            // Shown whenever the list is longer than its room, so that the
            // entries below the edge are not a secret.
            ScrollBar.vertical: ScrollBar {
                objectName: "sidebarScrollBar"
                policy: list.contentHeight > list.height ? ScrollBar.AlwaysOn : ScrollBar.AsNeeded
            }

            Text {
                objectName: "sidebarNoMatch"
                // Over the list, not inside its scrolling content.
                parent: list
                x: 20
                y: 12
                width: list.width - 40
                visible: list.count === 0
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                text: L10n.t.asNicioPagina
                textFormat: Text.PlainText
                color: MTokens.textTertiary
                font.pixelSize: 13
            }

            delegate: Column {
                id: entry

                required property var modelData

                width: ListView.view.width - 20

                Item {
                    visible: entry.modelData.group !== ""
                    width: 1
                    height: root.compact ? 10 : 14
                }

                SidebarGroupLabel {
                    visible: entry.modelData.group !== "" && !root.compact
                    text: entry.modelData.group
                }

                SidebarRow {
                    width: entry.width
                    compact: root.compact
                    icon: entry.modelData.icon
                    label: entry.modelData.label
                    route: entry.modelData.route
                    selected: entry.modelData.route === menu.currentRoute
                    onChosen: root.navigate(entry.modelData.route)
                }
            }
        }

        SidebarRow {
            Layout.fillWidth: true
            Layout.leftMargin: 10
            Layout.topMargin: 6
            Layout.rightMargin: 10
            Layout.bottomMargin: 12
            rowHeight: 34
            compact: root.compact
            icon: ShellGlyphs.settings
            label: menu.settingsLabel
            route: "/settings"
            selected: menu.settingsSelected
            onChosen: root.navigate("/settings")
        }
    }
}
