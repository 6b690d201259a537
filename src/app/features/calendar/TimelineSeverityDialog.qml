import QtQuick
import QtQuick.Controls
import Zivazivu.Features.Symptoms
import Zivazivu.L10n
import Zivazivu.Theme
import Zivazivu.Widgets

// How strong a symptom is today, 1 to 10; Save closes with the value.
AppDialog {
    id: root

    property real seriesId: 0
    property int severity: 5
    // The words for the current value.
    property string label: ""

    signal saved(real seriesId, int severity)

    parent: Overlay.overlay
    anchors.centerIn: parent
    width: Math.min(408, parent ? parent.width - 32 : 408)
    modal: true
    focus: true
    onAccepted: root.saved(root.seriesId, root.severity)

    Column {
        width: 360
        spacing: 12

        Text {
            width: parent.width
            text: L10n.t.tlHowStrongToday
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
            color: MTokens.textPrimary
            font: MText.body
        }

        IntensitySlider {
            width: parent.width
            value: root.severity
            onPicked: step => root.severity = step
        }

        Text {
            width: parent.width
            text: root.label
            textFormat: Text.PlainText
            color: MTokens.textSecondary
            font: MText.adjust(MText.body, 13, 600)
        }
    }

    footer: Row {
        layoutDirection: Qt.RightToLeft
        spacing: 8
        padding: 12

        AppButton {
            text: L10n.t.tlSave
            highlighted: true
            onClicked: root.accept()
        }

        AppButton {
            flat: true
            text: L10n.t.tlCancel
            onClicked: root.reject()
        }
    }
}
