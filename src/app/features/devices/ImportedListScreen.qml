pragma ComponentBehavior: Bound

import QtQuick
import Zivazivu.Features.Devices
import Zivazivu.L10n
import Zivazivu.Theme
import Zivazivu.Widgets

// One group's imported records and day aggregates of the last 30 days,
// loaded once; opened from the devices screen as a page of its own.
Item {
    id: root

    // A group key ("heart"); the list loads when it is first given.
    property string group: ""

    focus: true
    Keys.onEscapePressed: PageStack.maybePop(root)
    // Opened from the keyboard, the page takes the focus so that Escape
    // leaves it.
    onGroupChanged: {
        list.group = root.group;
        list.load();
        root.forceActiveFocus();
    }

    ImportedListScreenState {
        id: list
    }

    HealthScreenScaffold {
        anchors.fill: parent
        title: list.title

        Column {
            spacing: 12

            MSkeleton {
                width: parent.width
                visible: !list.loaded
                height: 120
                radius: 12
            }

            EmptyCard {
                width: parent.width
                visible: list.empty
                icon: Glyphs.inbox
                color: MTokens.textTertiary
                message: L10n.t.hdImportedEmpty
            }

            ImportedRowsCard {
                width: parent.width
                rows: list.records
            }

            ImportedRowsCard {
                width: parent.width
                rows: list.aggregates
            }
        }
    }
}
