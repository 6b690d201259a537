pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import Zivazivu.Features.Medications
import Zivazivu.L10n
import Zivazivu.Mobile
import Zivazivu.Theme
import Zivazivu.Widgets

// The route "/medications": one person's boxes, today's doses, the schedule
// and the ended treatments, with the add menu and the sheets, each made the
// first time it opens.
Item {
    id: root

    function openAddMenu(): void {
        addMenu.open({});
    }

    function openDetail(medicationId: int): void {
        (detail.made() as MedicationDetailSheet).openFor(meds, medicationId);
    }

    // The scan flow's module builds on this one, so it is made by name, and
    // only when asked for; the list is reloaded once the flow is over.
    function startScanFlow(): void {
        const flow = Qt.createQmlObject("import Zivazivu.Features.Scan\nScanFlow {}", root);
        flow.finished.connect(() => {
            flow.destroy();
            meds.load();
        });
        flow.start();
    }

    function choose(choice: string): void {
        if (choice === "scan")
            root.startScanFlow();
        else
            (addSheet.made() as MedicationAddSheet).openFor(meds);
    }

    Component.onCompleted: meds.load()

    // The shell keeps the page while another is shown: back on it, a dose
    // taken on the home meanwhile shows as taken.
    onEnabledChanged: {
        if (root.enabled)
            meds.load();
    }

    MedicationsScreenState {
        id: meds

        onAddMenuRequested: root.openAddMenu()
    }

    // Quick add's "Medication" arrives with the add menu open.
    PendingAddReceiver {
        key: "/medications"
        onReceived: meds.requestAddMenu()
    }

    OnDemandPopup {
        id: addMenu

        parentItem: root
        popup: MedAddMenu {
            onChosen: choice => root.choose(choice)
        }
    }

    OnDemandPopup {
        id: addSheet

        parentItem: root
        popup: MedicationAddSheet {
            onClosed: meds.load()
        }
    }

    OnDemandPopup {
        id: detail

        parentItem: root
        popup: MedicationDetailSheet {
            onChanged: meds.load()
        }
    }

    OnDemandPopup {
        id: personSheet

        parentItem: root
        popup: AddPersonSheet {
            onCreated: sheet => meds.adopt(sheet)
        }
    }

    Flickable {
        id: scroller

        anchors.fill: parent
        contentHeight: page.implicitHeight + 48
        clip: true
        ScrollBar.vertical: ScrollBar {}

        Column {
            id: page

            readonly property bool wide: width >= 900

            x: (scroller.width - width) / 2
            y: 8
            width: Math.min(1180, scroller.width - 32)
            spacing: 16

            SectionBanner {
                width: parent.width
                kind: SectionKind.Medications
            }

            Grid {
                width: parent.width
                columns: page.wide ? 2 : 1
                layoutDirection: page.wide ? Qt.RightToLeft : Qt.LeftToRight
                columnSpacing: 16
                rowSpacing: 16

                Column {
                    id: side

                    width: page.wide ? 340 : page.width
                    spacing: 16

                    MCard {
                        width: parent.width
                        radius: 22

                        Column {
                            id: personColumn

                            width: parent.width
                            spacing: 12

                            Text {
                                text: L10n.t.msPersoana
                                textFormat: Text.PlainText
                                color: MTokens.textPrimary
                                font: MText.adjust(MText.body, 17, 700)
                            }

                            ProfileStrip {
                                width: parent.width
                                screen: meds
                                onAddPerson: personSheet.open({})
                            }
                        }
                    }

                    TodaySummary {
                        width: parent.width
                        screen: meds
                        onOpenProgram: meds.tab = 1
                    }
                }

                MCard {
                    width: page.wide ? page.width - 340 - 16 : page.width
                    radius: 22

                    Column {
                        id: main

                        width: parent.width
                        spacing: 14

                        Row {
                            width: parent.width
                            spacing: 12

                            MedTabs {
                                width: parent.width - add.width - 12
                                screen: meds
                            }

                            KitButton {
                                id: add

                                anchors.verticalCenter: parent.verticalCenter
                                icon: Glyphs.plus
                                label: L10n.t.commonAdd
                                onClicked: root.openAddMenu()
                            }
                        }

                        EmptyMeds {
                            width: parent.width
                            visible: meds.error !== ""
                            message: meds.error
                            actionLabel: L10n.t.retry
                            onAction: meds.load()
                        }

                        Repeater {
                            model: meds.error === "" && !meds.loaded ? 3 : 0

                            MSkeleton {
                                required property int index

                                width: main.width
                                height: 118
                                radius: 22
                            }
                        }

                        Column {
                            width: parent.width
                            visible: meds.error === "" && meds.loaded && meds.tab === 0
                            spacing: 14

                            Repeater {
                                model: meds.current

                                MedRow {
                                    id: row

                                    required property var modelData

                                    width: main.width
                                    med: row.modelData
                                    onClicked: root.openDetail(row.modelData.id)
                                }
                            }

                            EmptyMeds {
                                width: parent.width
                                visible: meds.current.length === 0
                                message: meds.emptyMessage
                                actionLabel: L10n.t.msScaneazaCutia
                                onAction: root.openAddMenu()
                            }
                        }

                        ProgramList {
                            width: parent.width
                            visible: meds.error === "" && meds.loaded && meds.tab === 1
                            screen: meds
                            onOpen: medicationId => root.openDetail(medicationId)
                        }

                        Column {
                            width: parent.width
                            visible: meds.error === "" && meds.loaded && meds.tab === 2
                            spacing: 14

                            Repeater {
                                model: meds.ended

                                MedRow {
                                    id: endedRow

                                    required property var modelData

                                    width: main.width
                                    med: endedRow.modelData
                                    ended: true
                                    onClicked: root.openDetail(endedRow.modelData.id)
                                }
                            }

                            EmptyMeds {
                                width: parent.width
                                visible: meds.ended.length === 0
                                message: L10n.t.msNiciunTratamentIncheiatInca
                            }
                        }
                    }
                }
            }
        }
    }
}
