import QtQuick
import Zivazivu.Features.MedicalHistory
import Zivazivu.Widgets

// Pushes a lab report as a bare page above `from`, so that Back leaves it.
// `screen` makes the page: a LabReportScreen, or one that holds actions.
QtObject {
    id: root

    property Component screen: Component {
        LabReportScreen {}
    }

    // The page shown, given its report and the group to scroll to; null when
    // no page stack encloses `from`.
    function open(from: Item, report: var, group: int): LabReportScreen {
        const hosted = PageStack.pushHosted(from, "", root.screen, true) as HostedPage;
        const shown = hosted ? hosted.pageItem as LabReportScreen : null;
        if (!shown)
            return null;
        shown.report = report;
        shown.focusGroup = group;
        hosted.title = shown.name;
        return shown;
    }
}
