import QtQuick
import Zivazivu.Features.MedicalHistory
import Zivazivu.Theme

// A treatment's state: filled in the record accent while it runs.
Rectangle {
    id: root

    property bool active: false

    implicitWidth: 9
    implicitHeight: 9
    radius: 4.5
    border.width: 1.2
    border.color: root.active ? RecordPalette.accent(MTokens.dark) : MTokens.textTertiary
    color: root.active ? RecordPalette.accent(MTokens.dark) : "transparent"
}
