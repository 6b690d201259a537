import QtQuick
import Zivazivu.Features.WeighIn
import Zivazivu.Features.Wellbeing
import Zivazivu.L10n
import Zivazivu.Widgets

// The newest ten weigh-ins as a line, with the change across them.
WeighInCard {
    id: root

    required property WeighInPageState page

    Item {
        width: parent.width
        height: title.implicitHeight

        // Anchored, not left at the corner, so that right to left mirrors
        // each line's ends as it mirrors their neighbours.
        Text {
            id: title

            objectName: "trendTitle"
            anchors.left: parent.left
            text: L10n.t.tcUltimeleCantariri
            textFormat: Text.PlainText
            color: root.wb.textMuted
            font.pixelSize: 12
        }

        Text {
            objectName: "trendChange"
            anchors.right: parent.right
            text: root.page.trendChangeText
            textFormat: Text.PlainText
            color: root.page.trendTone === 1 ? WeighInColors.amber : root.page.trendTone === 2 ? WeighInColors.accent : root.wb.textFaint
            font.pixelSize: 12
            font.bold: root.page.trendTone !== 0
        }
    }

    Item { width: 1; height: 10 }

    Sparkline {
        width: parent.width
        height: 56
        values: root.page.trendPoints
        color: WeighInColors.accent
        strokeWidth: 2.4
    }

    Item { width: 1; height: 8 }

    Item {
        width: parent.width
        height: minText.implicitHeight

        Text {
            id: minText

            objectName: "trendMin"
            anchors.left: parent.left
            text: root.page.trendMinText
            textFormat: Text.PlainText
            color: root.wb.textFaint
            font.pixelSize: 11
        }

        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: root.page.trendCountText
            textFormat: Text.PlainText
            color: root.wb.textFaint
            font.pixelSize: 11
        }

        Text {
            objectName: "trendMax"
            anchors.right: parent.right
            text: root.page.trendMaxText
            textFormat: Text.PlainText
            color: root.wb.textFaint
            font.pixelSize: 11
        }
    }
}
