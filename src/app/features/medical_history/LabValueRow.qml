import QtQuick
import Zivazivu.Features.MedicalHistory
import Zivazivu.L10n
import Zivazivu.Theme

// One lab value: the marker and its range, the range bar, and the value
// with its unit, marked when out of range.
Item {
    id: root

    // labValueRow's map.
    required property var row
    readonly property color alert: RecordPalette.alert(MTokens.dark)

    implicitHeight: Math.max(left.implicitHeight, right.implicitHeight) + 20

    Column {
        id: left

        anchors.left: parent.left
        anchors.right: bar.left
        anchors.rightMargin: 10
        anchors.verticalCenter: parent.verticalCenter
        spacing: 2

        RecordText {
            width: parent.width
            role: RecordText.Body
            text: root.row.marker
            wrapMode: Text.Wrap
            maximumLineCount: 2
            elide: Text.ElideRight
        }

        RecordText {
            width: parent.width
            role: RecordText.Faint
            text: root.row.range !== "" ? L10n.t.lrRange(root.row.range) : L10n.t.lrNoRange
            elide: Text.ElideRight
        }
    }

    Item {
        id: bar

        anchors.right: right.left
        anchors.rightMargin: 10
        anchors.verticalCenter: parent.verticalCenter
        width: 60
        height: 16

        LabRangeBar {
            anchors.fill: parent
            visible: root.row.hasBar
            a: root.row.a ?? 0
            b: root.row.b ?? 1
            t: root.row.t ?? 0.5
            outside: root.row.outside
        }
    }

    Column {
        id: right

        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        width: 84

        Row {
            anchors.right: parent.right

            RecordText {
                anchors.baseline: value.baseline
                visible: root.row.mark !== ""
                role: RecordText.Faint
                text: root.row.mark
                color: root.alert
            }

            RecordText {
                id: value

                role: RecordText.Numeral
                numeralSize: 17
                text: root.row.valueText
                color: root.row.outside ? root.alert : MTokens.textPrimary
            }
        }

        RecordText {
            width: parent.width
            visible: root.row.unitText !== ""
            horizontalAlignment: Text.AlignRight
            role: RecordText.Faint
            text: root.row.unitText
            elide: Text.ElideRight
        }
    }
}
