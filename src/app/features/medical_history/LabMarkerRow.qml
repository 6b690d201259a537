pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import Zivazivu.Features.MedicalHistory
import Zivazivu.L10n
import Zivazivu.Theme
import Zivazivu.Widgets

// One marker of the hand entry: the marker with the catalogue's suggestions,
// value and unit, and the optional reference range, each field showing what
// the row will save.
Rectangle {
    id: root

    required property LabEntryForm form
    required property int index
    // {marker, value, unit, refMin, refMax, valueError}
    required property var view
    property var suggestions: []

    function focusMarker(): void {
        markerField.forceActiveFocus();
    }

    implicitHeight: column.implicitHeight + 24
    radius: 14
    color: "transparent"
    border.width: 1
    border.color: MTokens.hairline

    Connections {
        target: root.form

        // A chosen marker is followed by its value: what is typed next, or
        // clicked where the list covered the value field, goes there.
        function onRowFilled(row: int): void {
            if (row !== root.index)
                return;
            root.suggestions = [];
            valueField.forceActiveFocus();
        }
    }

    Column {
        id: column

        x: 12
        y: 12
        width: parent.width - 24
        spacing: 8

        Row {
            width: parent.width
            spacing: 6

            RecordInput {
                id: markerField

                objectName: "marker"
                width: parent.width - (remove.visible ? remove.width + 6 : 0)
                hint: L10n.t.lesMarkerExHemoglobina
                text: root.view.marker
                onTextEdited: {
                    root.form.setField(root.index, "marker", text);
                    root.suggestions = root.form.suggestions(root.index);
                }
                Keys.onDownPressed: list.forceActiveFocus()
                Keys.onEscapePressed: event => {
                    event.accepted = root.suggestions.length > 0;
                    root.suggestions = [];
                }
            }

            GlyphButton {
                id: remove

                objectName: "remove"
                visible: root.form.rows.count > 1
                anchors.verticalCenter: parent.verticalCenter
                glyph: Glyphs.minus
                tip: L10n.t.lesScoateRandul
                onClicked: root.form.removeRow(root.index)
            }
        }

        Row {
            width: parent.width
            spacing: 8

            RecordInput {
                id: valueField

                objectName: "value"
                width: (parent.width - 8) * 3 / 5
                hint: L10n.t.ipValoare
                text: root.view.value
                font.bold: true
                inputMethodHints: Qt.ImhFormattedNumbersOnly
                onTextEdited: root.form.setField(root.index, "value", text)
            }

            RecordInput {
                objectName: "unit"
                width: (parent.width - 8) * 2 / 5
                hint: L10n.t.lesUnitate
                text: root.view.unit
                onTextEdited: root.form.setField(root.index, "unit", text)
            }
        }

        FieldMessage {
            objectName: "valueError"
            width: parent.width
            text: root.view.valueError ?? ""
        }

        Row {
            width: parent.width
            spacing: 8

            RecordInput {
                objectName: "refMin"
                width: (parent.width - 8) / 2
                hint: L10n.t.lesReferintaMinOptional
                text: root.view.refMin
                inputMethodHints: Qt.ImhFormattedNumbersOnly
                onTextEdited: root.form.setField(root.index, "refMin", text)
            }

            RecordInput {
                objectName: "refMax"
                width: (parent.width - 8) / 2
                hint: L10n.t.lesReferintaMaxOptional
                text: root.view.refMax
                inputMethodHints: Qt.ImhFormattedNumbersOnly
                onTextEdited: root.form.setField(root.index, "refMax", text)
            }
        }
    }

    // The suggestions hang under the marker field, over the rows below.
    Rectangle {
        x: 12
        y: 12 + markerField.height + 4
        z: 10
        visible: root.suggestions.length > 0 && (markerField.activeFocus || list.activeFocus)
        width: Math.min(360, markerField.width)
        height: Math.min(220, list.contentHeight + 8)
        radius: 12
        color: MTokens.popover
        border.width: 0.5
        border.color: MTokens.hairline

        ListView {
            id: list

            anchors.fill: parent
            anchors.margins: 4
            clip: true
            model: root.suggestions
            keyNavigationEnabled: true
            Keys.onEscapePressed: markerField.forceActiveFocus()
            Keys.onReturnPressed: root.form.choose(root.index, list.currentIndex)
            Keys.onEnterPressed: root.form.choose(root.index, list.currentIndex)

            delegate: ItemDelegate {
                id: suggestion

                required property var modelData
                required property int index

                width: ListView.view.width
                // A click leaves the focus in the marker field, so the list
                // stays until the choice is made.
                focusPolicy: Qt.NoFocus
                highlighted: ListView.isCurrentItem && list.activeFocus
                onClicked: root.form.choose(root.index, suggestion.index)
                background: RowHighlight {
                    control: suggestion
                }

                contentItem: Item {
                    implicitHeight: 22

                    Text {
                        anchors.left: parent.left
                        anchors.right: parent.right
                        anchors.rightMargin: 72
                        anchors.verticalCenter: parent.verticalCenter
                        text: suggestion.modelData.label
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        font.pixelSize: Math.round(13.5)
                        color: MTokens.textPrimary
                    }

                    Text {
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        text: suggestion.modelData.unit
                        textFormat: Text.PlainText
                        font.pixelSize: 12
                        color: MTokens.textTertiary
                    }
                }
            }
        }
    }
}
