import QtQuick
import QtQuick.Controls
import Zivazivu.Features.Wellbeing
import Zivazivu.L10n
import Zivazivu.Theme
import Zivazivu.Widgets

// The editor of the tapped state: how intense, a short note, close or save.
Rectangle {
    id: root

    required property WellbeingPickerState picker
    required property WbPalette wb
    readonly property color accent: root.wb.accent(root.picker.dimension)

    implicitHeight: column.implicitHeight + 32
    radius: 20
    color: Qt.tint(root.wb.surface, MTokens.at(root.accent, root.wb.dark ? 0.14 : 0.07))
    border.width: 0.8
    border.color: MTokens.at(root.accent, 0.35)

    Column {
        id: column

        x: 16
        y: 16
        width: root.width - 32
        spacing: 12

        Item {
            width: column.width
            height: 26

            // Anchored, so that right to left mirrors it as it mirrors the
            // title and the value beside it.
            Text {
                id: glyph

                objectName: "editorGlyph"
                anchors.left: parent.left
                anchors.verticalCenter: parent.verticalCenter
                text: root.picker.selectedGlyph
                textFormat: Text.PlainText
                color: root.accent
                font.family: "lucide"
                font.pixelSize: 20
            }

            Text {
                anchors.left: glyph.right
                anchors.leftMargin: 8
                anchors.right: value.left
                anchors.rightMargin: 8
                anchors.verticalCenter: parent.verticalCenter
                text: root.picker.editorTitle
                textFormat: Text.PlainText
                elide: Text.ElideRight
                color: root.wb.text
                font.pixelSize: 15
                font.weight: Font.DemiBold
            }

            Text {
                id: value

                objectName: "editorValue"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                text: root.picker.valueText
                textFormat: Text.PlainText
                color: root.accent
                font.pixelSize: 13
                font.bold: true
            }
        }

        IntensityDial {
            width: column.width
            picker: root.picker
            wb: root.wb
        }

        TextArea {
            id: noteField

            width: column.width
            text: root.picker.note
            placeholderText: L10n.t.wpONotaScurtaOptional
            textFormat: TextEdit.PlainText
            wrapMode: TextEdit.Wrap
            color: root.wb.text
            placeholderTextColor: root.wb.textFaint
            topPadding: 12
            bottomPadding: 12
            leftPadding: 14
            rightPadding: 14
            onTextChanged: root.picker.note = noteField.text
            background: Rectangle {
                radius: 14
                color: root.wb.surface
                border.width: noteField.activeFocus ? 1.2 : 0
                border.color: root.accent
            }

            NoteLengthLimit {}
        }

        Row {
            width: column.width
            spacing: 10

            TapButton {
                id: cancel

                width: 52
                height: 52
                Accessible.name: L10n.t.commonCancel
                onClicked: root.picker.closeEditor()
                background: Rectangle {
                    radius: 16
                    color: root.wb.surface
                    border.width: 0.5
                    border.color: root.wb.hairline
                }
                contentItem: Text {
                    // close
                    text: "\ue5cd"
                    textFormat: Text.PlainText
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    color: root.wb.textMuted
                    font.family: "Material Icons"
                    font.pixelSize: 20
                }

                AppToolTip {
                    visible: cancel.hovered
                    text: L10n.t.commonCancel
                    delay: 500
                }

                FocusRing {
                    control: cancel
                    controlRadius: 16
                }
            }

            TapButton {
                id: save

                objectName: "wellbeingSave"
                width: column.width - 62
                height: 52
                enabled: !root.picker.saving
                Accessible.name: L10n.t.commonSave
                onClicked: root.picker.save()
                background: Rectangle {
                    radius: 16
                    color: save.enabled ? root.accent : MTokens.at(root.accent, 0.6)
                }
                contentItem: Item {
                    KitBusyIndicator {
                        anchors.centerIn: parent
                        width: 20
                        height: 20
                        visible: root.picker.saving
                        running: root.picker.saving
                        color: root.wb.white
                    }

                    Row {
                        anchors.centerIn: parent
                        visible: !root.picker.saving
                        spacing: 8

                        Text {
                            anchors.verticalCenter: parent.verticalCenter
                            // check
                            text: "\ue5ca"
                            textFormat: Text.PlainText
                            color: root.wb.white
                            font.family: "Material Icons"
                            font.pixelSize: 18
                        }

                        Text {
                            anchors.verticalCenter: parent.verticalCenter
                            text: L10n.t.commonSave
                            textFormat: Text.PlainText
                            color: root.wb.white
                            font.pixelSize: 15
                            font.bold: true
                        }
                    }
                }

                FocusRing {
                    control: save
                    controlRadius: 16
                }
            }
        }
    }
}
