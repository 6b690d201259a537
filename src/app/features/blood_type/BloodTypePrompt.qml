pragma ComponentBehavior: Bound

import QtQuick
import Zivazivu.Features.BloodType
import Zivazivu.Widgets

// Edits one person's stored blood type in the blood type sheet, made the
// first time it is asked for. The sheet stores the code itself and puts the
// answered person into the active-profile state.
OnDemandPopup {
    id: root

    // After the code was stored, when the sheet closes: an empty code
    // cleared it. A sheet left without saving says nothing.
    signal saved(string code)

    // person: {id, primary, firstName, bloodType}
    function editFor(person: var): void {
        const sheet = root.made() as BloodTypeSheet;
        sheet.personId = person.id;
        sheet.name = person.primary ? "" : person.firstName;
        sheet.openWith(person.bloodType, true);
    }

    popup: BloodTypeSheet {
        onSaved: code => root.saved(code)
    }
}
