pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import Zivazivu.Features.Calendar
import Zivazivu.Features.Symptoms
import Zivazivu.L10n
import Zivazivu.Mobile
import Zivazivu.Theme
import Zivazivu.Widgets

// The route "/calendar": the account's week and month with the mirrors of
// the person's notes, laid out for the window's width: desktop from 1200 px,
// tablet from 768, phone below.
Item {
    id: root

    readonly property real windowWidth: Window.window ? Window.window.width : root.width
    readonly property string widthClass: root.windowWidth >= 1200 ? "desktop" : root.windowWidth >= 768 ? "tablet" : "phone"
    // The dialogs are made when first opened.
    property AddEventModal editor: null
    property CategoryFilterDialog filterDialog: null
    property KitConfirmDialog confirm: null
    property string pendingDelete: ""

    function openEditor(): AddEventModal {
        if (!root.editor) {
            root.editor = editorComponent.createObject(root) as AddEventModal;
            root.editor.saved.connect((event, category) => pageState.saved(category));
        }
        return root.editor;
    }

    function add(start: var): void {
        root.openEditor().openNew(start);
    }

    function openAppointment(event: var): void {
        (appointment.made() as AppointmentScreen).openFor(event);
    }

    function shows(widthClass: string): bool {
        return root.widthClass === widthClass && !pageState.initialLoading && pageState.errorText === "";
    }

    function showFilter(): void {
        if (!root.filterDialog)
            root.filterDialog = filterComponent.createObject(root, {
                page: pageState
            }) as CategoryFilterDialog;
        root.filterDialog.open();
    }

    Component.onCompleted: firstLoad.start()

    CalendarPageState {
        id: pageState

        onEditRequested: event => root.openEditor().openEdit(event)
        onAppointmentRequested: event => root.openAppointment(event)
        onSymptomRequested: (note, notes) => symptom.show(note, notes)
        onNotice: (text, actionLabel, route) => notice.show(text, actionLabel, route)
        onConfirmationRequested: (key, title, text) => {
            if (!root.confirm) {
                root.confirm = confirmComponent.createObject(root) as KitConfirmDialog;
                root.confirm.accepted.connect(() => pageState.confirmRemove(root.pendingDelete));
            }
            root.pendingDelete = key;
            root.confirm.ask(title, text);
        }
    }

    // Once the page is laid out.
    Timer {
        id: firstLoad

        interval: 0
        onTriggered: pageState.load()
    }

    Component {
        id: editorComponent

        AddEventModal {}
    }

    Component {
        id: filterComponent

        CategoryFilterDialog {}
    }

    Component {
        id: confirmComponent

        KitConfirmDialog {
            confirmLabel: L10n.t.delete
            cancelLabel: L10n.t.commonAnuleaza
            destructive: true
        }
    }

    // A symptom note on a page of its own; the mirrors reload after a
    // delete or a correction.
    SymptomViewerHost {
        id: symptom

        onChanged: pageState.afterChange(true)
    }

    // Made when first opened; the lists reload after each of its changes.
    OnDemandPopup {
        id: appointment

        parentItem: root
        popup: Component {
            AppointmentScreen {
                onChanged: pageState.afterChange(false)
            }
        }
    }

    NoticeWithAction {
        id: notice

        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 24
        width: Math.min(560, root.width - 32)
        onNavigate: route => root.DesktopNavigation.navigateToRoute(route)
    }

    Row {
        id: actions

        anchors.right: parent.right
        anchors.rightMargin: 16
        y: 12
        spacing: 8

        GlyphButton {
            id: reload

            width: 40
            height: 40
            flat: true
            glyph: Glyphs.refresh
            Accessible.name: L10n.t.cpReincarca
            onClicked: pageState.afterChange(true)

            AppToolTip {
                visible: reload.hovered || reload.visualFocus
                text: L10n.t.cpReincarca
            }
        }

        KitButton {
            visible: root.widthClass !== "phone"
            label: L10n.t.mhpAdaugaEveniment
            icon: Glyphs.plus
            onClicked: root.add(undefined)
        }
    }

    Rectangle {
        id: progress

        y: actions.y + actions.height + 6
        width: root.width
        height: 2
        color: MTokens.accent
        opacity: pageState.loading && !pageState.initialLoading ? 1 : 0

        Behavior on opacity {
            NumberAnimation {
                duration: 180
            }
        }
    }

    Item {
        id: body

        anchors.top: progress.bottom
        anchors.topMargin: 6
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom

        KitBusyIndicator {
            anchors.centerIn: parent
            visible: pageState.initialLoading
            running: visible
        }

        Column {
            anchors.centerIn: parent
            width: Math.min(420, parent.width - 32)
            visible: !pageState.initialLoading && pageState.errorText !== ""
            spacing: 12

            Text {
                textFormat: Text.PlainText
                anchors.horizontalCenter: parent.horizontalCenter
                text: Glyphs.circleAlert
                font.family: Glyphs.family
                font.pixelSize: 48
                color: MTokens.textTertiary
            }

            Text {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: pageState.errorText
                textFormat: Text.PlainText
                wrapMode: Text.WordWrap
                color: MTokens.textPrimary
                font: MText.body
            }

            KitButton {
                anchors.horizontalCenter: parent.horizontalCenter
                label: L10n.t.retry
                icon: Glyphs.refresh
                onClicked: pageState.load()
            }
        }

        // One of the three layouts, made when its width class is shown.
        Repeater {
            model: root.shows("desktop") ? 1 : 0
            delegate: desktop
        }

        Repeater {
            model: root.shows("tablet") ? 1 : 0
            delegate: tablet
        }

        Repeater {
            model: root.shows("phone") ? 1 : 0
            delegate: phone
        }
    }

    Component {
        id: desktop

        Item {
            id: desktopLayout

            width: body.width
            height: body.height
            readonly property real column: Math.max(300, Math.min(440, (width - 32) * 0.27))

            SymptomTimeline {
                x: 16
                y: 16
                width: desktopLayout.width - desktopLayout.column - 48
                height: desktopLayout.height - 32
                fillHeight: true
                reloadToken: pageState.refreshCounter
                onChanged: pageState.load(true)
            }

            Column {
                id: right

                x: desktopLayout.width - desktopLayout.column - 16
                y: 16
                width: desktopLayout.column
                height: desktopLayout.height - 32
                spacing: 16

                readonly property real shared: right.height - grid.height - 32

                MonthMiniCalendar {
                    id: grid

                    width: right.width
                    page: pageState
                    filterButton: true
                    onFilterTapped: root.showFilter()
                }

                DayEventsSection {
                    width: right.width
                    height: right.shared * 5 / 9
                    page: pageState
                    onEntryTapped: key => pageState.open(key)
                    onAddTapped: start => root.add(start)
                    onRouteTapped: route => root.DesktopNavigation.navigateToRoute(route)
                }

                UpcomingEventsSection {
                    width: right.width
                    height: right.shared * 4 / 9
                    page: pageState
                    maxItems: 5
                    onEntryTapped: key => pageState.open(key)
                    onFilterTapped: root.showFilter()
                }
            }
        }
    }

    Component {
        id: tablet

        Flickable {
            id: tabletLayout

            width: body.width
            height: body.height
            contentHeight: tabletColumn.implicitHeight + 32
            clip: true
            ScrollBar.vertical: ScrollBar {}

            Column {
                id: tabletColumn

                x: 16
                y: 16
                width: tabletLayout.width - 32
                spacing: 16

                SymptomTimeline {
                    width: tabletColumn.width
                    reloadToken: pageState.refreshCounter
                    onChanged: pageState.load(true)
                }

                Row {
                    width: tabletColumn.width
                    spacing: 16

                    MonthMiniCalendar {
                        width: (tabletColumn.width - 16) / 2
                        page: pageState
                        filterButton: true
                        onFilterTapped: root.showFilter()
                    }

                    Column {
                        width: (tabletColumn.width - 16) / 2
                        height: 520
                        spacing: 16

                        DayEventsSection {
                            width: parent.width
                            height: 252
                            page: pageState
                            onEntryTapped: key => pageState.open(key)
                            onAddTapped: start => root.add(start)
                            onRouteTapped: route => root.DesktopNavigation.navigateToRoute(route)
                        }

                        UpcomingEventsSection {
                            width: parent.width
                            height: 252
                            page: pageState
                            maxItems: 4
                            onEntryTapped: key => pageState.open(key)
                            onFilterTapped: root.showFilter()
                        }
                    }
                }
            }
        }
    }

    Component {
        id: phone

        Item {
            id: phoneLayout

            width: body.width
            height: body.height
            MobileCalendarHeader {
                id: header

                x: 8
                width: phoneLayout.width - 16
                page: pageState
                onFilterTapped: root.showFilter()
            }

            MobileListView {
                anchors.top: header.bottom
                anchors.topMargin: 8
                width: phoneLayout.width
                height: phoneLayout.height - header.height - 8
                page: pageState
                bottomSpace: 80
                onEntryTapped: key => pageState.open(key)
                onEditTapped: key => pageState.open(key)
                onDeleteTapped: key => pageState.remove(key)
            }

            AddFab {
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                anchors.margins: 16
                label: L10n.t.mhpAdaugaEveniment
                onTapped: root.add(undefined)
            }
        }
    }
}
