import QtQuick
import QtQuick.Layouts

// The sidebar's column, 236 px wide, without a background of its own: the
// shell's backdrop shows through.
Item {
    id: root

    implicitWidth: 236
    Layout.preferredWidth: 236
}
