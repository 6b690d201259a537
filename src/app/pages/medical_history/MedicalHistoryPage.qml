pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import Zivazivu.Features.CareTeam
import Zivazivu.Features.Export
import Zivazivu.Features.FamilyHistory
import Zivazivu.Features.MedicalHistory
import Zivazivu.Features.Notifications
import Zivazivu.Pages.MedicalHistory
import Zivazivu.L10n
import Zivazivu.Mobile
import Zivazivu.Theme
import Zivazivu.Widgets

// The route "/medical-history": the active person's whole record in thirteen
// sections, with a side index (a chip row in narrow windows) that follows
// the scroll and jumps. Editors open as pages of their own and reload the
// record when they close; typed-in lab results join it at once. A pull past
// the top or F5 reloads the record in place.
Item {
    id: root

    readonly property bool wide: root.width >= 900
    // How far past the top a pull must go to reload.
    readonly property real pullDistance: 72
    readonly property real contentWidth: Math.min(940, flick.width - 40)
    // The content stands at the start edge of the scroll area.
    readonly property real contentStart: root.LayoutMirroring.enabled ? flick.width - 20 - root.contentWidth : 20
    readonly property var sections: record.sections
    // The sections' frames in display order, once the record is shown.
    property var frames: []

    // An editor's page; closing it reloads the record.
    function openManaged(title: string, page: Component, bare: bool): void {
        const hosted = PageStack.pushHosted(root, title, page, bare) as HostedPage;
        if (hosted)
            hosted.closed.connect(() => record.load());
    }

    function refresh(): void {
        if (!record.loading && !record.refreshing)
            record.load();
    }

    function go(route: string): void {
        root.DesktopNavigation.navigateToRoute(route);
    }

    function addLabs(): void {
        const dialog = labEntry.createObject(root) as LabEntryDialog;
        dialog.saved.connect(created => record.appendLabs(created));
        // Each entry starts from an empty form.
        dialog.closed.connect(dialog.destroy);
        dialog.open();
    }

    function openReport(report: var, group: int): void {
        reportFiles.report = report;
        const shown = labReports.open(root, report, group);
        if (!shown)
            return;
        shown.objectName = "labReport";
        shown.files = Qt.binding(() => reportFiles.files);
        shown.pageChosen.connect(index => reportFiles.open(index));
    }

    // Each section's top relative to the top of the view.
    function sectionTops(): var {
        const shown = content.itemAt(0);
        if (!shown)
            return [];
        return root.frames.map(frame => frame.y + shown.y - flick.contentY);
    }

    // Whether a section's frame lies within a screen of the view. Every frame
    // draws the whole page, also what the view clips away, so the sections
    // farther off are drawn transparent (they keep their places and their
    // keyboard focus).
    function nearView(frame: Item): bool {
        const top = frame.parent.y + frame.y - flick.contentY;
        return top + frame.height > -flick.height && top < 2 * flick.height;
    }

    function scrollTo(section: int): void {
        const shown = content.itemAt(0);
        if (!shown || section >= root.frames.length)
            return;
        const top = root.frames[section].y + shown.y;
        jump.to = Math.max(0, Math.min(top, flick.contentHeight - flick.height));
        jump.restart();
    }

    Component.onCompleted: record.start()

    MedicalHistoryPageState {
        id: record

        onAddRequested: root.addLabs()
        onScrollRequested: section => root.scrollTo(section)
    }

    // A tap on a chip sets the row's choice itself, so the highlight follows
    // the page by assignment rather than by a binding.
    Connections {
        target: record

        function onActiveChanged(): void {
            chips.selectedIndex = record.active;
            chips.positionViewAtIndex(record.active, ListView.Contain);
        }
    }

    Shortcut {
        sequence: "F5"
        // The shell keeps hidden pages alive; only the page shown reloads.
        enabled: root.enabled && root.visible
        onActivated: root.refresh()
    }

    PendingAddReceiver {
        key: "/medical-history"
        onReceived: record.requestAdd()
    }

    MedicalHistoryPages {
        id: pages
    }

    LabReportFiles {
        id: reportFiles
    }

    Component {
        id: labEntry

        LabEntryDialog {}
    }

    LabReportOpener {
        id: labReports
    }

    // The sections, made by their slots in the column below.
    Component {
        id: summarySection

        SummaryHero {
            snapshot: record.snapshot
        }
    }

    Component {
        id: conditionsSection

        ConditionsSection {
            snapshot: record.snapshot
            onManage: root.openManaged(L10n.t.cdTitle, pages.diseases, false)
        }
    }

    Component {
        id: familyHistorySection

        FamilyHistorySection {}
    }

    Component {
        id: allergiesSection

        AllergiesSection {
            snapshot: record.snapshot
            onManage: root.openManaged(L10n.t.recAllergiesTitle, pages.allergies, true)
        }
    }

    Component {
        id: immunizationsSection

        ImmunizationsSection {
            snapshot: record.snapshot
            onManage: root.openManaged(L10n.t.recImmunizationsTitle, pages.immunizations, true)
        }
    }

    Component {
        id: medicationsSection

        MedicationsSection {
            snapshot: record.snapshot
            onManage: root.openManaged(L10n.t.fpMedications, pages.medications, false)
        }
    }

    Component {
        id: labsSection

        LabsSection {
            snapshot: record.snapshot
            view: flick
            onAdd: root.addLabs()
            onOpenReport: (report, group) => root.openReport(report, group)
        }
    }

    Component {
        id: measurementsSection

        MeasurementsSection {
            snapshot: record.snapshot
            onOpenVitals: root.go("/vitals")
            onOpenBmi: root.go("/bmi")
        }
    }

    Component {
        id: symptomsSection

        SymptomsSection {
            snapshot: record.snapshot
            onOpen: root.go("/symptoms")
        }
    }

    Component {
        id: visitsSection

        VisitsSection {
            snapshot: record.snapshot
            onOpen: root.go("/calendar")
        }
    }

    Component {
        id: myDoctorsSection

        MyDoctorsSection {
            onOpenAll: root.openManaged(L10n.t.ctsMediciiFamiliei, pages.careTeam, false)
        }
    }

    Component {
        id: documentsSection

        DocumentsSection {
            snapshot: record.snapshot
            onOpen: root.go("/documents")
        }
    }

    Component {
        id: timelineSection

        TimelineSection {
            snapshot: record.snapshot
        }
    }

    Rectangle {
        anchors.fill: parent
        color: MTokens.background
    }

    SectionBanner {
        id: banner

        width: parent.width
        kind: SectionKind.MedicalHistory
        compact: true
    }

    RecordChips {
        id: chips

        objectName: "chips"

        anchors.top: banner.bottom
        anchors.topMargin: 8
        x: 16
        width: parent.width - 32
        visible: !root.wide && !record.loading
        height: visible ? implicitHeight : 0
        labels: root.sections.map(section => section.label)
        selectedIndex: 0
        onChosen: index => {
            if (index >= 0 && index !== record.active)
                record.jumpTo(index);
        }
    }

    RecordSideNav {
        id: sideNav

        anchors.top: chips.bottom
        anchors.topMargin: 16
        anchors.left: parent.left
        anchors.leftMargin: 8
        width: 196
        visible: root.wide && !record.loading
        sections: record.sections
        active: record.active
        onChosen: section => record.jumpTo(section)
    }

    Flickable {
        id: flick

        anchors.top: chips.bottom
        anchors.topMargin: 8
        anchors.bottom: parent.bottom
        anchors.left: parent.left
        anchors.leftMargin: root.wide ? 204 : 0
        anchors.right: parent.right
        clip: true
        contentHeight: (content.count > 0 ? content.itemAt(0).y + content.itemAt(0).implicitHeight : skeleton.y + skeleton.implicitHeight) + (root.wide ? 40 : 120)
        boundsBehavior: Flickable.DragAndOvershootBounds
        onDragEnded: {
            if (flick.contentY < -root.pullDistance)
                root.refresh();
        }
        onContentYChanged: record.trackScroll(root.sectionTops(), flick.contentY, Math.max(0, flick.contentHeight - flick.height))

        ScrollBar.vertical: ScrollBar {}

        NumberAnimation {
            id: jump

            target: flick
            property: "contentY"
            duration: 320
            easing.type: Easing.OutCubic
        }

        RecordSkeleton {
            id: skeleton

            x: root.contentStart
            y: 8
            width: root.contentWidth
            visible: record.loading
        }

        // Made when the first record arrives, so that the sections' entrance
        // plays then and not behind the skeleton.
        Repeater {
            id: content

            model: record.loading ? 0 : 1

            Column {

                readonly property var frames: [summaryFrame, conditionsFrame, familyHistoryFrame, allergiesFrame, immunizationsFrame, medicationsFrame, labsFrame, measurementsFrame, symptomsFrame, visitsFrame, doctorsFrame, documentsFrame, timelineFrame]

                x: root.contentStart
                y: 8
                width: root.contentWidth
                Component.onCompleted: root.frames = [summaryFrame, conditionsFrame, familyHistoryFrame, allergiesFrame, immunizationsFrame, medicationsFrame, labsFrame, measurementsFrame, symptomsFrame, visitsFrame, doctorsFrame, documentsFrame, timelineFrame]

                // A refresh shows its own progress, not the failure it retries.
                RecordFailedNotice {
                    width: parent.width
                    visible: record.failedText !== "" && !record.refreshing
                    text: record.failedText
                    onRetry: record.load()
                }

                Item {
                    width: 1
                    height: record.failedText !== "" && !record.refreshing ? 14 : 0
                }

                NewDataNotice {
                    objectName: "newDataNotice"
                    width: parent.width
                    onOpenSection: section => record.jumpToName(section)
                }

                EntranceFade {
                    id: summaryFrame

                    objectName: "section-summary"
                    opacity: root.nearView(summaryFrame) ? 1 : 0
                    width: parent.width
                    height: implicitHeight + 26
                    delay: 0

                    RecordSectionSlot {
                        width: parent.width
                        eager: true
                        section: summarySection
                    }
                }

                EntranceFade {
                    id: conditionsFrame

                    objectName: "section-conditions"
                    opacity: root.nearView(conditionsFrame) ? 1 : 0
                    width: parent.width
                    height: implicitHeight + 26
                    delay: 30

                    RecordSectionSlot {
                        width: parent.width
                        eager: true
                        section: conditionsSection
                    }
                }

                EntranceFade {
                    id: familyHistoryFrame

                    objectName: "section-familyHistory"
                    opacity: root.nearView(familyHistoryFrame) ? 1 : 0
                    width: parent.width
                    height: implicitHeight + 26
                    delay: 60

                    RecordSectionSlot {
                        width: parent.width
                        section: familyHistorySection
                    }
                }

                EntranceFade {
                    id: allergiesFrame

                    objectName: "section-allergies"
                    opacity: root.nearView(allergiesFrame) ? 1 : 0
                    width: parent.width
                    height: implicitHeight + 26
                    delay: 90

                    RecordSectionSlot {
                        width: parent.width
                        section: allergiesSection
                    }
                }

                EntranceFade {
                    id: immunizationsFrame

                    objectName: "section-immunizations"
                    opacity: root.nearView(immunizationsFrame) ? 1 : 0
                    width: parent.width
                    height: implicitHeight + 26
                    delay: 120

                    RecordSectionSlot {
                        width: parent.width
                        section: immunizationsSection
                    }
                }

                EntranceFade {
                    id: medicationsFrame

                    objectName: "section-medications"
                    opacity: root.nearView(medicationsFrame) ? 1 : 0
                    width: parent.width
                    height: implicitHeight + 26
                    delay: 150

                    RecordSectionSlot {
                        width: parent.width
                        section: medicationsSection
                    }
                }

                EntranceFade {
                    id: labsFrame

                    objectName: "section-labs"
                    opacity: root.nearView(labsFrame) ? 1 : 0
                    width: parent.width
                    height: implicitHeight + 26
                    delay: 180

                    RecordSectionSlot {
                        width: parent.width
                        section: labsSection
                    }
                }

                EntranceFade {
                    id: measurementsFrame

                    objectName: "section-measurements"
                    opacity: root.nearView(measurementsFrame) ? 1 : 0
                    width: parent.width
                    height: implicitHeight + 26
                    delay: 210

                    RecordSectionSlot {
                        width: parent.width
                        section: measurementsSection
                    }
                }

                EntranceFade {
                    id: symptomsFrame

                    objectName: "section-symptoms"
                    opacity: root.nearView(symptomsFrame) ? 1 : 0
                    width: parent.width
                    height: implicitHeight + 26
                    delay: 240

                    RecordSectionSlot {
                        width: parent.width
                        section: symptomsSection
                    }
                }

                EntranceFade {
                    id: visitsFrame

                    objectName: "section-visits"
                    opacity: root.nearView(visitsFrame) ? 1 : 0
                    width: parent.width
                    height: implicitHeight + 26
                    delay: 270

                    RecordSectionSlot {
                        width: parent.width
                        section: visitsSection
                    }
                }

                EntranceFade {
                    id: doctorsFrame

                    objectName: "section-doctors"
                    opacity: root.nearView(doctorsFrame) ? 1 : 0
                    width: parent.width
                    height: implicitHeight + 26
                    delay: 300

                    RecordSectionSlot {
                        width: parent.width
                        section: myDoctorsSection
                    }
                }

                EntranceFade {
                    id: documentsFrame

                    objectName: "section-documents"
                    opacity: root.nearView(documentsFrame) ? 1 : 0
                    width: parent.width
                    height: implicitHeight + 26
                    delay: 330

                    RecordSectionSlot {
                        width: parent.width
                        section: documentsSection
                    }
                }

                EntranceFade {
                    id: timelineFrame

                    objectName: "section-timeline"
                    opacity: root.nearView(timelineFrame) ? 1 : 0
                    width: parent.width
                    height: implicitHeight
                    delay: 360

                    RecordSectionSlot {
                        width: parent.width
                        section: timelineSection
                    }
                }

                Item {
                    width: 1
                    height: 26
                }

                ExportRecordCard {
                    width: parent.width
                    onClicked: root.openManaged(L10n.t.mhpExportaDosarul, pages.exportScreen, false)
                }
            }
        }
    }

    KitBusyIndicator {
        objectName: "refreshing"

        anchors.horizontalCenter: flick.horizontalCenter
        anchors.top: flick.top
        anchors.topMargin: 12
        width: 28
        height: 28
        visible: record.refreshing || flick.contentY < -root.pullDistance
        running: visible
    }
}
