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

    readonly property var view: screen.view
    readonly property var openPanels: screen.openPanels
    readonly property bool ready: screen.load === ImmunityScreenState.Ready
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

    ImmunityScreenState {
        id: screen
    }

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
            const panel = panels.itemAt(root.panelOrder.indexOf(scrollTarget.index));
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
            implicitHeight: screen.load === ImmunityScreenState.Ready ? page.implicitHeight : state.implicitHeight

            MCard {
                id: state

                visible: screen.load !== ImmunityScreenState.Ready
                width: content.width
                padding: 20

                Item {
                    width: parent.width
                    height: 260
                    visible: screen.load === ImmunityScreenState.Loading

                    BusyIndicator {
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

                    Button {
                        flat: true
                        text: L10n.t.retry
                        onClicked: screen.retry()
                    }
                }
            }

            Loader {
                id: page

                active: root.ready
                width: content.width
                sourceComponent: readyPage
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

        GridLayout {
            columns: content.twoColumns ? 2 : 1
            columnSpacing: 18
            rowSpacing: 12

            ColumnLayout {
                Layout.alignment: Qt.AlignTop
                Layout.preferredWidth: content.twoColumns ? 420 : content.width
                Layout.maximumWidth: content.twoColumns ? 420 : content.width
                spacing: 12

                MCard {
                    id: hero

                    Layout.fillWidth: true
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

                        Loader {
                            active: !!root.view.capacity
                            width: parent.width
                            sourceComponent: CapacityBar {
                                capacity: root.view.capacity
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
                    Layout.fillWidth: true
                    layers: root.view.layers
                    onOpenLayer: index => root.openLayer(index)
                }

                MCard {
                    Layout.fillWidth: true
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

            ColumnLayout {
                Layout.alignment: Qt.AlignTop
                Layout.fillWidth: true
                spacing: 12

                ImmunityCheckIn {
                    Layout.fillWidth: true
                    today: root.view.checkin
                }

                Repeater {
                    id: panels

                    model: root.panelOrder

                    ImmunityPanel {
                        id: panel

                        required property int modelData
                        readonly property var layerView: root.view.layers[panel.modelData]

                        Layout.fillWidth: true
                        entry: panel.layerView
                        open: root.openPanels.indexOf(panel.modelData) >= 0
                        subtitle: panel.modelData === 0 ? root.view.labsSubtitle : panel.modelData === 1 && root.view.watch.available ? L10n.t.imLast14 : ""
                        onToggle: screen.toggle(panel.modelData)

                        Loader {
                            width: parent.width
                            active: panel.open
                            sourceComponent: [labs, watch, symptoms, states, meds][panel.modelData]
                        }

                        Component {
                            id: labs

                            LabsVisual {
                                labs: root.view.labs
                                onAdd: root.go("/documents")
                            }
                        }

                        Component {
                            id: watch

                            Column {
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

                        Component {
                            id: symptoms

                            SymptomsVisual {
                                symptoms: root.view.symptoms
                                onConnect: root.go("/devices")
                            }
                        }

                        Component {
                            id: states

                            StatesVisual {
                                states: root.view.states
                            }
                        }

                        Component {
                            id: meds

                            MedsVisual {
                                meds: root.view.meds
                            }
                        }
                    }
                }
            }
        }
    }
}
