import QtQuick
import QtQuick.Controls
import Zivazivu.Theme
import Zivazivu.Widgets

// An ending of the reading other than a result: not food, the day's quota
// used up, or a failure that can be retried.
Column {
    id: root

    property string photoSource: ""
    property bool showPhoto: true
    property string glyph: ""
    property string title: ""
    property string subtitle: ""
    property string retryLabel: ""

    signal retried

    function focusAction(): void {
        outcomeRetryButton.forceActiveFocus();
    }

    spacing: 14

    MealPhoto {
        visible: root.showPhoto
        width: parent.width
        height: 190
        source: root.photoSource
    }

    Text {
        anchors.horizontalCenter: parent.horizontalCenter
        topPadding: 8
        text: root.glyph
        textFormat: Text.PlainText
        color: MTokens.textSecondary
        font.family: Glyphs.family
        font.pixelSize: 40
    }

    Text {
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        text: root.title
        textFormat: Text.PlainText
        color: MTokens.textPrimary
        font: MText.adjust(MText.body, 18, Font.DemiBold)
    }

    Text {
        width: parent.width
        visible: root.subtitle !== ""
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        text: root.subtitle
        textFormat: Text.PlainText
        color: MTokens.textSecondary
        font: MText.body
    }

    AppButton {
        id: outcomeRetryButton

        objectName: "outcomeRetry"
        anchors.horizontalCenter: parent.horizontalCenter
        visible: root.retryLabel !== ""
        text: root.retryLabel
        onClicked: root.retried()
    }
}
