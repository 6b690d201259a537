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

// The shell once a person was chosen, with what its pages ask for: the
// condition form, the pregnancy companion, the event editor, the wellbeing
// check-in and a person's look sheet.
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

    Loader {
        id: lookSheet

        property int personId: 0

        active: false
        onLoaded: lookSheet.show()
        sourceComponent: ProfilePhotoSheet {
            // The profile page of this shell, not a second shell.
            onProfileRequested: shell.DesktopNavigation.navigateToRoute("/profile")
        }

        function show(): void {
            const sheet = lookSheet.item as ProfilePhotoSheet;
            sheet.personId = lookSheet.personId;
            sheet.open();
        }
    }

    Connections {
        target: PersonSheetRequests

        function onLookRequested(personId: int) {
            lookSheet.personId = personId;
            if (lookSheet.item)
                lookSheet.show();
            else
                lookSheet.active = true;
        }
    }
}
