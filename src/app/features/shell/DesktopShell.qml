pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Zivazivu.Theme
import Zivazivu.Widgets
import Zivazivu.Mobile
import Zivazivu.Features.Shell

// The main window once a person is chosen: the sidebar, and the page card
// with the top bar above the kept-alive pages of the visited routes.
DesktopNavigation {
    id: root

    property string initialRoute: "/home"
    readonly property alias currentRoute: shell.currentRoute
    readonly property color contentColor: MTokens.canvas

    objectName: "desktopShell"
    onNavigationRequested: route => shell.navigate(route)
    onScrollReported: offset => shell.reportScroll(offset)
    // An Escape nothing on the page took leaves a page of another page.
    Keys.onEscapePressed: event => {
        if (shell.showsBack)
            shell.goBack();
        else
            event.accepted = false;
    }

    Shortcut {
        sequences: ["Alt+Left", "Back"]
        enabled: root.visible && shell.canGoBack
        onActivated: shell.goBack()
    }

    DesktopShellState {
        id: shell

        initialRoute: root.initialRoute
        host: root
    }

    ShellBackdrop {
        id: shellBackdrop

        anchors.fill: parent
        covered: Qt.rect(pageCard.x + pageCard.coveredArea.x, pageCard.y + pageCard.coveredArea.y, pageCard.coveredArea.width, pageCard.coveredArea.height)

        RowLayout {
            anchors.fill: parent
            spacing: 0

            AppSidebar {
                Layout.fillHeight: true
                // Below this the page card would lose the room its top bar needs.
                compact: root.width < 900
                accountName: shell.accountName
                accountPhoto: shell.accountPhoto
                currentRoute: shell.currentRoute
                onNavigate: route => shell.navigate(route)
            }

            PageCard {
                id: pageCard

                Layout.fillWidth: true
                Layout.fillHeight: true
                fill: root.contentColor
                topBandContent: topBar.visible ? topBar : null

                ColumnLayout {
                    anchors.fill: parent
                    spacing: 0

                    AppTopBar {
                        id: topBar

                        Layout.fillWidth: true
                        visible: shell.showsTopBar
                        breadcrumb: shell.breadcrumb
                        subtitle: shell.subtitle
                        scrolled: shell.scrolled ? 1 : 0
                        homeActions: shell.currentRoute === "/home"
                        showsBack: shell.showsBack
                        backdrop: shellBackdrop
                        onAssistant: shell.navigate("/chat")
                        onNavigate: route => shell.navigate(route)
                        onBack: shell.goBack()
                    }

                    Rectangle {
                        id: content

                        Layout.fillWidth: true
                        Layout.fillHeight: true
                        color: root.contentColor

                        Repeater {
                            model: shell.pages

                            delegate: KeepAlivePage {
                                required property string route
                                required property string pageKey
                                required property int index

                                width: content.width
                                height: content.height
                                objectName: pageKey
                                routeName: route
                                active: route === shell.currentRoute
                                card: pageCard
                                stackOrder: index
                            }
                        }
                    }
                }
            }
        }
    }
}
