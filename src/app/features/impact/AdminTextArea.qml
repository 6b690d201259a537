import QtQuick
import QtQuick.Controls
import Zivazivu.Theme
import Zivazivu.Widgets

// A text of a ledger editor two lines high, in the look of its other
// fields; a longer one scrolls within them. Tab moves on to the next field.
ScrollView {
    id: root

    property alias text: area.text
    property alias placeholderText: area.placeholderText

    implicitHeight: area.topPadding + area.bottomPadding + 2 * metrics.lineSpacing

    FontMetrics {
        id: metrics

        font: area.font
    }

    TextArea {
        id: area

        wrapMode: TextEdit.Wrap
        leftPadding: 14
        rightPadding: 14
        topPadding: 10
        bottomPadding: 10
        color: MTokens.textPrimary
        placeholderTextColor: MTokens.textTertiary
        Accessible.name: area.placeholderText
        Keys.onTabPressed: area.nextItemInFocusChain(true).forceActiveFocus(Qt.TabFocusReason)
        Keys.onBacktabPressed: area.nextItemInFocusChain(false).forceActiveFocus(Qt.BacktabFocusReason)

        background: Rectangle {
            radius: 12
            color: MTokens.surfaceMuted
            border.width: area.activeFocus ? 2 : 0
            border.color: MTokens.accent
        }

        NoteLengthLimit {}
    }
}
