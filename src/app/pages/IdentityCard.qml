import QtQuick
import QtQuick.Controls
import Zivazivu.L10n
import Zivazivu.Pages
import Zivazivu.Theme
import Zivazivu.Widgets

// The two names: first name, then last name; side by side when wide.
MCard {
    id: root

    required property PersonalInfoPageState page
    property bool wide: false

    objectName: "anchor-identity"
    implicitHeight: fields.implicitHeight + 2 * root.padding

    Grid {
        id: fields

        width: parent.width
        columns: root.wide ? 3 : 1
        columnSpacing: 12
        rowSpacing: 6

        NameField {
            id: first

            width: root.wide ? (parent.width - 25) / 2 : parent.width
            label: L10n.t.firstName
            hint: L10n.t.pipCumTeCheama
            text: root.page.firstName
            enabled: !root.page.saving
            onEdited: value => root.page.setFirstName(value)
            onAccepted: last.focusField()
        }

        Rectangle {
            visible: root.wide
            width: 1
            height: first.height
            color: MTokens.hairline
        }

        NameField {
            id: last

            width: root.wide ? (parent.width - 25) / 2 : parent.width
            label: L10n.t.lastName
            hint: L10n.t.pipNumeleDeFamilie
            text: root.page.lastName
            enabled: !root.page.saving
            onEdited: value => root.page.setLastName(value)
        }
    }
}
