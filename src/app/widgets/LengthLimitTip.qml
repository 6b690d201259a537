import QtQuick
import QtQuick.Controls
import Zivazivu.L10n

// Under the field it is declared in, while that field has the focus and
// holds all it takes: says that nothing more fits.
AppToolTip {
    id: root

    readonly property TextField field: root.parent as TextField

    objectName: "lengthLimitTip"
    y: root.field ? root.field.height + 4 : 0
    visible: root.field !== null && root.field.activeFocus && root.field.length >= root.field.maximumLength
    text: L10n.t.seFieldFull
}
