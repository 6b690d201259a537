import QtQuick
import QtQuick.Controls
import Zivazivu.L10n

// Under the field it is declared in, while that field has the focus and
// holds all it takes: says that nothing more fits. A text field's length and
// limit are its own; another field gives them.
AppToolTip {
    id: root

    readonly property Item field: root.parent
    property int length: root.field instanceof TextField ? (root.field as TextField).length : 0
    property int limit: root.field instanceof TextField ? (root.field as TextField).maximumLength : 0

    objectName: "lengthLimitTip"
    y: root.field ? root.field.height + 4 : 0
    visible: root.field !== null && root.field.activeFocus && root.limit > 0 && root.length >= root.limit
    text: L10n.t.seFieldFull
}
