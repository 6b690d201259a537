pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zivazivu.Features.Immunity
import Zivazivu.L10n
import Zivazivu.Mobile
import Zivazivu.Theme
import Zivazivu.Widgets

// The route "/immunity": the person's immune state with its cycle, the five
// layers, the advice, today's question and one panel per layer; two
// columns from 900 px.
Item {
    id: root

    // Copies of the state's, so that the page never reads a state that is
    // going away with the screen.
    property var view: ({})
    property var openPanels: []
    // The panels of the page, once it is made.
    property Repeater panelList: null
    property bool ready: false
    // The panels' order on the page, by layer index.
    readonly property var panelOrder: [3, 4, 2, 1, 0]

    function go(route: string): void {
        root.DesktopNavigation.navigateToRoute(route);
    }

    function openLayer(index: int): void {
        screen.open(index);
        scrollTarget.index = index;
        scrollTarget.start();
    }

    Component.onCompleted: firstLoad.start()

    // Once the screen is laid out.
    Timer {
        id: firstLoad

        interval: 0
        onTriggered: screen.refresh()
    }

    // After the opened panel is laid out.
    Timer {
        id: scrollTarget

        property int index: -1

        interval: 0
        onTriggered: {
            const panel = root.panelList ? root.panelList.itemAt(root.panelOrder.indexOf(scrollTarget.index)) : null;
            let flick = panel ? panel.parent : null;
            while (flick && !(flick instanceof Flickable))
                flick = flick.parent;
            if (!panel || !flick)
                return;
            const top = panel.mapToItem(flick.contentItem, 0, 0).y;
            scroll.target = flick;
            scroll.to = Math.max(0, Math.min(top, flick.contentHeight - flick.height));
            scroll.restart();
        }
    }

    NumberAnimation {
        id: scroll

        property: "contentY"
        duration: 350
        easing.type: Easing.OutCubic
    }

    HealthScreenScaffold {
        id: frame

        anchors.fill: parent
        title: L10n.t.imTitle
        kind: SectionKind.Immunity
        refreshable: root.ready
        refreshing: screen.refreshing
        onRefresh: screen.refresh()

        Item {
            id: content

            readonly property bool twoColumns: ImmunityLayout.twoColumns(content.width)

            width: parent ? parent.width : 0
            implicitHeight: root.ready && page.count > 0 ? page.itemAt(0).implicitHeight : state.implicitHeight

            MCard {
                id: state

                visible: screen.load !== ImmunityScreenState.Ready
                width: content.width
                padding: 20

                Item {
                    width: parent.width
                    height: 260
                    visible: screen.load === ImmunityScreenState.Loading

                    KitBusyIndicator {
                        anchors.centerIn: parent
                        running: parent.visible
                    }
                }

                Column {
                    visible: screen.load === ImmunityScreenState.Error
                    width: parent.width
                    spacing: 8

                    Text {
                        width: parent.width
                        text: L10n.t.imLoadError
                        textFormat: Text.PlainText
                        wrapMode: Text.WordWrap
                        color: MTokens.textSecondary
                        font: MText.body
                    }

                    AppButton {
                        objectName: "immunityRetry"
                        flat: true
                        text: L10n.t.retry
                        onClicked: screen.retry()
                    }
                }
            }

            // Made once the first load succeeded.
            Repeater {
                id: page

                model: root.ready ? 1 : 0

                delegate: readyPage
            }
        }

        Text {
            visible: root.ready
            width: parent ? parent.width : 0
            topPadding: 18
            horizontalAlignment: Text.AlignHCenter
            text: L10n.t.imDisclaimer
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
            color: MTokens.textTertiary
            font: MText.caption
        }
    }

    Component {
        id: readyPage

        Item {
            required property int index

            width: content.width
            implicitHeight: content.twoColumns ? Math.max(left.implicitHeight, right.implicitHeight) : left.implicitHeight + 12 + right.implicitHeight

            Column {
                id: left

                objectName: "immunityLeftColumn"
                x: content.twoColumns && root.LayoutMirroring.enabled ? parent.width - left.width : 0
                width: content.twoColumns ? 420 : parent.width
                spacing: 12

                MCard {
                    id: hero

                    width: parent.width
                    padding: 18

                    Column {
                        width: parent.width
                        spacing: 12

                        ImmunityCycle {
                            anchors.horizontalCenter: parent.horizontalCenter
                            side: Math.max(240, Math.min(330, parent.width))
                            level: root.view.level
                            phases: root.view.phases
                        }

                        ImmunityPhaseRow {
                            width: parent.width
                            phases: root.view.phases
                        }

                        Text {
                            width: parent.width
                            horizontalAlignment: Text.AlignHCenter
                            text: root.view.level.message
                            textFormat: Text.PlainText
                            wrapMode: Text.WordWrap
                            color: MTokens.textPrimary
                            font: MText.body
                        }

                        Repeater {
                            model: root.view.capacity ? [root.view.capacity] : []

                            CapacityBar {
                                required property var modelData

                                width: parent.width
                                capacity: modelData
                                level: root.view.level
                            }
                        }

                        Text {
                            visible: root.view.luteal
                            width: parent.width
                            horizontalAlignment: Text.AlignHCenter
                            text: L10n.t.imLuteal
                            textFormat: Text.PlainText
                            wrapMode: Text.WordWrap
                            color: MTokens.textTertiary
                            font: MText.small
                        }
                    }
                }

                ImmunityLayerList {
                    width: parent.width
                    layers: root.view.layers
                    onOpenLayer: index => root.openLayer(index)
                }

                MCard {
                    width: parent.width
                    padding: 14

                    RowLayout {
                        width: parent.width
                        spacing: 12

                        Rectangle {
                            implicitWidth: 38
                            implicitHeight: 38
                            radius: 12
                            color: MTokens.at(root.view.level.color, 0.12)

                            Text {
                                anchors.centerIn: parent
                                text: "\ue1c2"
                                textFormat: Text.PlainText
                                color: root.view.level.color
                                font.family: Glyphs.family
                                font.pixelSize: 18
                            }
                        }

                        Text {
                            Layout.fillWidth: true
                            text: root.view.level.advice
                            textFormat: Text.PlainText
                            wrapMode: Text.WordWrap
                            color: MTokens.textSecondary
                            font: MText.body
                        }
                    }
                }
            }

            Column {
                id: right

                x: content.twoColumns && !root.LayoutMirroring.enabled ? left.width + 18 : 0
                y: content.twoColumns ? 0 : left.height + 12
                width: content.twoColumns ? parent.width - left.width - 18 : parent.width
                spacing: 12

                ImmunityCheckIn {
                    objectName: "immunityCheckIn"
                    width: parent.width
                    today: root.view.checkin
                }

                Repeater {
                    id: panels

                    model: root.panelOrder
                    Component.onCompleted: root.panelList = panels

                    ImmunityPanel {
                        id: panel

                        objectName: "immunityPanel:" + panel.modelData

                        required property int modelData
                        readonly property var layerView: root.view.layers[panel.modelData]

                        width: parent.width
                        entry: panel.layerView
                        open: root.openPanels.indexOf(panel.modelData) >= 0
                        subtitle: panel.modelData === 0 ? root.view.labsSubtitle : panel.modelData === 1 && root.view.watch.available ? L10n.t.imLast14 : ""
                        onToggle: screen.toggle(panel.modelData)

                        Repeater {
                            model: panel.open && panel.modelData === 0 ? 1 : 0

                            LabsVisual {
                                required property int index

                                width: parent.width
                                labs: root.view.labs
                                onAdd: root.go("/documents")
                            }
                        }

                        Repeater {
                            model: panel.open && panel.modelData === 1 ? 1 : 0

                            Column {
                                required property int index

                                width: parent.width

                                SignalsVisual {
                                    visible: root.view.watch.available
                                    width: parent.width
                                    readings: root.view.signals
                                    layerColor: panel.layerView.color
                                }

                                ConnectBanner {
                                    visible: !root.view.watch.available && root.view.watch.primary
                                    width: parent.width
                                    onOpenDevices: root.go("/devices")
                                }

                                Text {
                                    visible: !root.view.watch.available && !root.view.watch.primary
                                    width: parent.width
                                    text: L10n.t.imVerdictWatchHolder
                                    textFormat: Text.PlainText
                                    wrapMode: Text.WordWrap
                                    color: MTokens.textTertiary
                                    font: MText.body
                                }
                            }
                        }

                        Repeater {
                            model: panel.open && panel.modelData === 2 ? 1 : 0

                            SymptomsVisual {
                                required property int index

                                width: parent.width
                                symptoms: root.view.symptoms
                                onConnect: root.go("/devices")
                            }
                        }

                        Repeater {
                            model: panel.open && panel.modelData === 3 ? 1 : 0

                            StatesVisual {
                                required property int index

                                width: parent.width
                                states: root.view.states
                            }
                        }

                        Repeater {
                            model: panel.open && panel.modelData === 4 ? 1 : 0

                            MedsVisual {
                                required property int index

                                width: parent.width
                                meds: root.view.meds
                            }
                        }
                    }
                }
            }
        }
    }

    ImmunityScreenState {
        id: screen

        onChanged: {
            if (screen.load === ImmunityScreenState.Ready)
                root.view = screen.view;
            root.ready = screen.load === ImmunityScreenState.Ready;
        }
        onPanelsChanged: root.openPanels = screen.openPanels
    }
}
