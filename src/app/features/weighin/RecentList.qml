pragma ComponentBehavior: Bound

import QtQuick
import Zivazivu.Features.WeighIn
import Zivazivu.Features.Wellbeing
import Zivazivu.L10n

// The newest eight weigh-ins, each with its change against the one before.
WeighInCard {
    id: root

    required property WeighInPageState page

    Text {
        text: L10n.t.rlCantaririRecente
        textFormat: Text.PlainText
        color: root.wb.textMuted
        font.pixelSize: 12
    }

    Item { width: 1; height: 6 }

    Repeater {
        model: root.page.recent

        Item {
            id: row

            required property int index
            required property string dateText
            required property string weightText
            required property string changeText
            required property int tone

            width: parent.width
            height: weight.implicitHeight + 18

            Rectangle {
                visible: row.index > 0
                width: parent.width
                height: 1
                color: root.wb.hairline
            }

            Text {
                anchors.left: parent.left
                anchors.right: weight.left
                anchors.verticalCenter: parent.verticalCenter
                text: row.dateText
                textFormat: Text.PlainText
                elide: Text.ElideRight
                color: root.wb.textMuted
                font.pixelSize: 12
            }

            Text {
                id: weight

                anchors.right: change.left
                anchors.rightMargin: 10
                anchors.verticalCenter: parent.verticalCenter
                text: row.weightText
                textFormat: Text.PlainText
                color: root.wb.text
                font.pixelSize: 14
                font.bold: true
            }

            Text {
                id: change

                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                width: 56
                horizontalAlignment: Text.AlignRight
                text: row.changeText
                textFormat: Text.PlainText
                color: row.tone === 1 ? WeighInColors.amber : row.tone === 2 ? WeighInColors.accent : root.wb.textFaint
                font.pixelSize: 12
                font.bold: row.tone !== 0
            }
        }
    }
}
