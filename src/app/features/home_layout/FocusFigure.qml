import QtQuick
import Zivazivu.Features.HomeLayout
import Zivazivu.Theme

// The large figure of a focus card followed by its small label on the same
// baseline; with `shrink` the pair is scaled down to fit, never cut.
Item {
    id: root

    required property string figure
    required property string label
    property real figureSize: 24
    property real labelSize: 12
    property bool shrink: false

    readonly property real fit: root.shrink && row.implicitWidth > root.width && root.width > 0 ? root.width / row.implicitWidth : 1

    implicitHeight: row.implicitHeight * root.fit

    Row {
        id: row

        scale: root.fit
        transformOrigin: Item.TopLeft

        Text {
            id: big

            text: root.figure
            textFormat: Text.PlainText
            lineHeight: 1.1
            font: MText.adjust(MText.title, root.figureSize, 600)
            color: HomePalette.ink
        }

        Text {
            anchors.baseline: big.baseline
            width: root.shrink ? implicitWidth : Math.max(0, root.width - big.implicitWidth)
            text: root.label
            textFormat: Text.PlainText
            elide: Text.ElideRight
            font: MText.adjust(MText.small, root.labelSize, 500)
            color: HomePalette.lavender
        }
    }
}
