import QtQuick
import Zivazivu.Features.WeighIn
import Zivazivu.Features.Wellbeing
import Zivazivu.L10n

// The body-mass index (an adult's, once the height is known), the height
// with its action and the newest weigh-in.
WeighInCard {
    id: root

    required property WeighInPageState page

    signal editHeight

    BmiScale {
        width: parent.width
        visible: root.page.hasBmi
        page: root.page
        wb: root.wb
    }

    Column {
        width: parent.width
        visible: !root.page.hasBmi
        spacing: 6

        Text {
            width: parent.width
            text: L10n.t.bcIndiceDeMasaCorporala
            textFormat: Text.PlainText
            color: root.wb.textMuted
            font.pixelSize: 12
        }

        Text {
            width: parent.width
            text: root.page.bmiHint
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
            color: root.wb.textFaint
            font.pixelSize: 12
        }
    }

    Item { width: 1; height: 14 }

    Rectangle {
        width: parent.width
        height: 1
        color: root.wb.hairline
    }

    Item { width: 1; height: 12 }

    BodyRow {
        objectName: "heightRow"
        width: parent.width
        wb: root.wb
        icon: "\ue41c" // straighten
        label: L10n.t.height
        value: root.page.heightText
        action: root.page.hasHeight ? L10n.t.bcSchimba : L10n.t.imAdd
        onActionTapped: root.editHeight()
    }

    Item { width: 1; height: 10 }

    BodyRow {
        width: parent.width
        wb: root.wb
        icon: "\ueb5f" // scale
        label: L10n.t.bcUltimaCantarire
        value: root.page.lastWeighInText
    }
}
