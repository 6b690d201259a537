pragma ComponentBehavior: Bound

import QtQuick
import Zivazivu.Features.Devices
import Zivazivu.L10n
import Zivazivu.Theme
import Zivazivu.Widgets

// The route "/devices": whether the phone app has linked a health platform,
// when it last synced and, once linked, what each group holds; a group opens
// its imported data. Linking and syncing happen in the phone app only.
Item {
    id: root

    readonly property var shown: devices.view

    function openGroup(group: string, name: string): void {
        const page = PageStack.pushHosted(root, name, pages.importedList, false) as HostedPage;
        const list = page ? page.pageItem as ImportedListScreen : null;
        if (list)
            list.group = group;
    }

    Component.onCompleted: devices.load()

    DevicesScreenState {
        id: devices
    }

    DevicesPages {
        id: pages
    }

    HealthScreenScaffold {
        anchors.fill: parent
        title: L10n.t.hdTitle

        Column {
            spacing: 12

            MSkeleton {
                width: parent.width
                visible: devices.loading
                height: 120
                radius: 12
            }

            MSkeleton {
                width: parent.width
                visible: devices.loading
                height: 200
                radius: 12
            }

            StatusCard {
                objectName: "statusCard"
                width: parent.width
                visible: !devices.loading
                status: root.shown
            }

            MCard {
                objectName: "hintCard"
                width: parent.width
                visible: !devices.loading
                implicitHeight: hintText.implicitHeight + 32
                color: MTokens.at(MTokens.accent, 0.08)

                Text {
                    id: phone

                    text: Glyphs.smartphone
                    textFormat: Text.PlainText
                    color: MTokens.accent
                    font.family: Glyphs.family
                    font.pixelSize: 20
                }

                Text {
                    id: hintText

                    x: phone.width + 12
                    width: parent.width - x
                    text: L10n.t.hdWebHint
                    textFormat: Text.PlainText
                    wrapMode: Text.WordWrap
                    color: MTokens.textSecondary
                    font: MText.caption
                }
            }

            CountsCard {
                objectName: "countsCard"
                width: parent.width
                visible: !devices.loading && (root.shown.connected ?? false)
                rows: root.shown.rows ?? []
                onOpened: (group, name) => root.openGroup(group, name)
            }
        }
    }
}
