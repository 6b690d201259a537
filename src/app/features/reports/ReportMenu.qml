pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import Zivazivu.Features.Reports
import Zivazivu.L10n
import Zivazivu.Theme
import Zivazivu.Widgets

// The frosted menu of a kept report over the blurred page: its name, format,
// time and sections, its whole text to select, and the actions: save in its
// own or another format, copy, delete. It only reports the choice.
Popup {
    id: root

    property var report: ({})
    property Item backdrop: null
    property real progress: 0
    readonly property bool narrow: root.width < 600
    readonly property real panelWidth: root.narrow ? root.width - 24 : Math.min(760, root.width - 48)
    readonly property real panelMaxHeight: root.narrow ? root.height - 48 : root.height - 96

    signal saveChosen(int format)
    signal copyChosen
    signal deleteChosen

    parent: Overlay.overlay
    x: 0
    y: 0
    width: parent ? parent.width : 0
    height: parent ? parent.height : 0
    padding: 0
    modal: true
    focus: true
    closePolicy: Popup.CloseOnEscape
    background: null
    onAboutToShow: {
        pageBlur.refresh();
        glassBlur.refresh();
        closeButton.forceActiveFocus();
    }

    enter: Transition {
        NumberAnimation {
            property: "progress"
            from: 0
            to: 1
            duration: 260
            easing.type: Easing.OutCubic
        }
    }

    exit: Transition {
        NumberAnimation {
            property: "progress"
            from: 1
            to: 0
            duration: 200
            easing.type: Easing.OutCubic
        }
    }

    function glyphOf(format: int): string {
        return format === 0 ? Glyphs.fileText : format === 1 ? Glyphs.receipt : Glyphs.folder;
    }

    Item {
        anchors.fill: parent

        BackdropBlur {
            id: pageBlur

            anchors.fill: parent
            source: root.backdrop
            sigma: 14 * root.progress
        }

        Rectangle {
            anchors.fill: parent
            color: Qt.alpha(KitPalette.shadowInk, 0.18 * root.progress)
        }

        MouseArea {
            anchors.fill: parent
            onClicked: root.close()
        }

        Item {
            id: panel

            anchors.centerIn: parent
            width: root.panelWidth
            height: Math.min(root.panelMaxHeight, header.height + 160 + actions.height + 30, header.height + body.contentHeight + 40 + actions.height + 30)
            opacity: root.progress
            scale: 0.96 + 0.04 * root.progress

            SoftShadow {
                radius: 28
                blur: 40
                offsetY: 18
                color: Qt.alpha(KitPalette.shadowInk, 0.18)
            }

            Rectangle {
                id: glass

                anchors.fill: parent
                radius: 28
                clip: true
                border.width: 1.2
                border.color: Qt.alpha(KitPalette.onBrand, 0.9)
                gradient: Gradient {
                    orientation: Gradient.Vertical
                    GradientStop {
                        position: 0
                        color: Qt.alpha(KitPalette.onBrand, 0.86)
                    }
                    GradientStop {
                        position: 1
                        color: Qt.alpha(KitPalette.onBrand, 0.74)
                    }
                }

                BackdropBlur {
                    id: glassBlur

                    anchors.fill: parent
                    z: -1
                    source: root.backdrop
                    sourceRect: root.backdrop ? root.backdrop.mapFromItem(panel, 0, 0, panel.width, panel.height) : Qt.rect(0, 0, 0, 0)
                    sigma: 30
                }
            }

            // Presses on the glass stay on it.
            MouseArea {
                anchors.fill: parent
            }

            Item {
                id: header

                width: parent.width
                height: headColumn.implicitHeight + 22 + 12

                Column {
                    id: headColumn

                    x: 24
                    y: 22
                    width: parent.width - 24 - 16 - closeButton.width - 8
                    spacing: 4

                    Row {
                        width: parent.width
                        spacing: 8

                        Text {
                            width: Math.min(implicitWidth, parent.width - formatPill.width - 8)
                            text: root.report.name ?? ""
                            textFormat: Text.PlainText
                            elide: Text.ElideRight
                            color: ReportPalette.glassInk
                            font: MText.adjust(MText.body, 19, 600)
                        }

                        KitPill {
                            id: formatPill

                            anchors.verticalCenter: parent.verticalCenter
                            label: root.report.formatLabel ?? ""
                            dense: true
                            tint: ReportPalette.glassInk
                            interactive: false
                        }
                    }

                    Text {
                        width: parent.width
                        text: root.report.meta ?? ""
                        textFormat: Text.PlainText
                        wrapMode: Text.WordWrap
                        maximumLineCount: 2
                        elide: Text.ElideRight
                        color: ReportPalette.glassMuted
                        font: MText.adjust(MText.small, 12, 400)
                    }
                }

                GlyphButton {
                    id: closeButton

                    objectName: "report-menu-close"
                    anchors.right: parent.right
                    anchors.rightMargin: 16
                    y: 18
                    glyph: Glyphs.x
                    tip: L10n.t.trClose
                    onClicked: root.close()
                }
            }

            Rectangle {
                x: 16
                anchors.top: header.bottom
                anchors.bottom: actions.top
                width: parent.width - 32
                radius: 18
                color: Qt.alpha(KitPalette.onBrand, 0.7)
                border.width: 0.5
                border.color: Qt.alpha(KitPalette.shadowInk, 0.07)
                clip: true

                Flickable {
                    id: body

                    anchors.fill: parent
                    anchors.margins: 20
                    contentHeight: content.implicitHeight
                    clip: true
                    boundsBehavior: Flickable.StopAtBounds

                    ScrollBar.vertical: ScrollBar {}

                    TextEdit {
                        id: content

                        objectName: "report-menu-text"
                        width: body.width
                        text: root.report.content ?? ""
                        textFormat: TextEdit.PlainText
                        readOnly: true
                        selectByMouse: true
                        selectByKeyboard: true
                        activeFocusOnPress: true
                        wrapMode: TextEdit.Wrap
                        color: ReportPalette.glassInk
                        font.family: "monospace"
                        font.pixelSize: 13
                    }
                }
            }

            Flow {
                id: actions

                x: 16
                anchors.bottom: parent.bottom
                anchors.bottomMargin: 16
                width: parent.width - 32
                spacing: 8

                Repeater {
                    model: root.report.actions ?? []

                    delegate: ReportGlassAction {
                        required property var modelData

                        label: modelData.label
                        glyph: root.glyphOf(modelData.format)
                        primary: modelData.primary
                        onClicked: {
                            root.saveChosen(modelData.format);
                            root.close();
                        }
                    }
                }

                ReportGlassAction {
                    objectName: "report-menu-copy"
                    label: L10n.t.esCopiaza
                    glyph: Glyphs.copy
                    onClicked: {
                        root.copyChosen();
                        root.close();
                    }
                }

                ReportGlassAction {
                    objectName: "report-menu-delete"
                    label: L10n.t.delete
                    glyph: Glyphs.trash
                    destructive: true
                    onClicked: {
                        root.deleteChosen();
                        root.close();
                    }
                }
            }
        }
    }
}
