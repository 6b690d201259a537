pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import Zivazivu.L10n
import Zivazivu.Theme
import Zivazivu.Widgets

// What a scan read from a document, for the user to look over: its kind,
// title, issuer, date and summary and the values it found. Nothing here is
// saved; `done` tells whether anything was.
Popup {
    id: root

    property var extraction: ({})

    signal done(bool saved)

    readonly property var lines: {
        const found = root.extraction ?? {};
        const values = (found.labs ?? []).map(lab => [lab.marker, lab.value, lab.unit].filter(part => part !== undefined && part !== null).join(" "));
        return [found.title, found.issuer, found.document_date, found.summary].concat(values).filter(text => !!text).map(String);
    }

    parent: Overlay.overlay
    x: parent ? (parent.width - width) / 2 : 0
    y: parent ? (parent.height - height) / 2 : 0
    width: Math.min(520, parent ? parent.width - 48 : 520)
    height: Math.min(content.implicitHeight + 48, parent ? parent.height - 48 : 760)
    modal: true
    focus: true
    padding: 24
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    onOpened: closeButton.forceActiveFocus()
    onClosed: root.done(false)

    background: Rectangle {
        radius: 24
        color: MTokens.surface
        border.width: 0.5
        border.color: MTokens.hairline
    }

    Column {
        id: content

        width: parent.width
        spacing: 10

        Text {
            text: L10n.t.ddsCititCuAi
            textFormat: Text.PlainText
            font: MText.adjust(MText.body, 18, 600)
            color: MTokens.textPrimary
        }

        Repeater {
            model: root.lines

            Text {
                required property string modelData

                width: parent.width
                text: modelData
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font: MText.body
                color: MTokens.textPrimary
            }
        }

        KitButton {
            id: closeButton

            anchors.right: parent.right
            variant: KitButtonVariant.Secondary
            label: L10n.t.cancel
            onClicked: root.close()
        }
    }
}
