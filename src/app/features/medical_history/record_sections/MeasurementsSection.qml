import QtQuick
import Zivazivu.Features.MedicalHistory
import Zivazivu.L10n

// The record page's section frame, without content yet.
RecordSection {
    id: root

    property var snapshot: null

    signal openVitals
    signal openBmi

    title: L10n.t.msMasuratori
}
