pragma ComponentBehavior: Bound

import QtQuick
import Zivazivu.Features.Calendar
import Zivazivu.Features.Conditions
import Zivazivu.Features.Family
import Zivazivu.Features.Pregnancy
import Zivazivu.Features.Shell
import Zivazivu.Features.Wellbeing
import Zivazivu.Mobile
import Zivazivu.State
import Zivazivu.Widgets

// The shell once a person was chosen, with what its pages ask for: the
// condition form, the pregnancy companion, the event editor, the wellbeing
// check-in, a person's look sheet and share sheet.
Item {
    id: root

    ShellPage {
        id: shell

        objectName: "shell"
        anchors.fill: parent
    }

    ConditionFormHost {}

    PregnancyHost {}

    WellbeingHost {
        anchors.fill: parent
        backdrop: shell
    }

    EventEditorHost {}

    // Made when first asked for: the shell's first frame shows neither.
    OnDemandPopup {
        id: lookSheet

        parentItem: root
        popup: ProfilePhotoSheet {
            // The profile page of this shell, not a second shell.
            onProfileRequested: shell.DesktopNavigation.navigateToRoute("/profile")
        }
    }

    OnDemandPopup {
        id: shareSheet

        parentItem: root
        popup: PersonShareSheet {}
    }

    Connections {
        target: PersonSheetRequests

        function onLookRequested(personId: int) {
            lookSheet.open({
                "personId": personId
            });
        }

        function onShareRequested(personId: int) {
            shareSheet.open({
                "personId": personId
            });
        }
    }
}
