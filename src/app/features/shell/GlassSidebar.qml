import QtQuick
import QtQuick.Layouts

// The sidebar's column, 236 px wide, or a 60 px rail of icons in a narrow
// window, without a background of its own: the shell's backdrop shows
// through.
Item {
    id: root

    property bool compact: false

    implicitWidth: root.compact ? 60 : 236
    Layout.preferredWidth: root.implicitWidth
}
