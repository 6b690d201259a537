pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zivazivu.Ai
import Zivazivu.L10n
import Zivazivu.Theme
import Zivazivu.Widgets

// The numbered sources of an answer as small chips; a chip opens the
// source's details, and an address the launcher allows can be opened.
Flow {
    id: root

    required property var citations
    property color foreground: AiPalette.secondary
    property color background: MTokens.at(AiPalette.white, 0.12)

    spacing: 6
    topPadding: root.citations.length > 0 ? 8 : 0
    visible: root.citations.length > 0

    Repeater {
        model: root.citations

        delegate: AbstractButton {
            id: chip

            required property var modelData

            focusPolicy: Qt.StrongFocus
            leftPadding: 6
            rightPadding: 6
            topPadding: 4
            bottomPadding: 4
            Accessible.name: chip.modelData.label
            onClicked: details.open({
                    citation: chip.modelData,
                    chip: chip
                })

            background: Rectangle {
                radius: 8
                color: root.background
                border.width: 0.8
                border.color: MTokens.at(root.foreground, 0.35)
            }

            contentItem: Row {
                spacing: 4

                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: AiGlyphs.bookOpen
                    textFormat: Text.PlainText
                    font.family: Glyphs.family
                    font.pixelSize: 14
                    color: root.foreground
                }

                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: chip.modelData.label
                    textFormat: Text.PlainText
                    font.pixelSize: 12
                    color: root.foreground
                }
            }

            FocusRing {
                control: chip
            }
        }
    }

    OnDemandPopup {
        id: details

        parentItem: root
        popup: AppDialog {
            id: dialog

            property var citation: ({})
            // The chip it tells of: the dialog opens beside it, inside the
            // window, so that it names the chip it came from.
            property Item chip: null
            readonly property real margin: 12

            // Below the chip where it fits, else above it; shifted along, and
            // at last up or down, so that it stays inside the window.
            function place(): void {
                const overlay = dialog.parent;
                if (!overlay || !dialog.chip)
                    return;
                const at = dialog.chip.mapToItem(overlay, 0, 0);
                const high = dialog.implicitHeight;
                const below = at.y + dialog.chip.height + 6;
                const above = at.y - 6 - high;
                const top = below + high <= overlay.height - dialog.margin || above < dialog.margin ? below : above;
                dialog.x = Math.max(dialog.margin, Math.min(at.x, overlay.width - dialog.width - dialog.margin));
                dialog.y = Math.max(dialog.margin, Math.min(top, overlay.height - high - dialog.margin));
            }

            parent: Overlay.overlay
            width: Math.min(440, (dialog.parent ? dialog.parent.width : 480) - 48)
            onAboutToShow: dialog.place()
            onImplicitHeightChanged: {
                if (dialog.visible)
                    dialog.place();
            }
            onWidthChanged: {
                if (dialog.visible)
                    dialog.place();
            }
            modal: true
            title: dialog.citation.title ?? ""
            palette.window: AiPalette.surface
            palette.windowText: AiPalette.text
            palette.text: AiPalette.text
            palette.buttonText: AiPalette.primary

            // A resize of the window or a scroll of the conversation moves the
            // chip: the dialog follows it, and goes once the chip is out of
            // view.
            // The window's overlay may take its new size after the chip
            // moved, and the dialog is kept inside it.
            Connections {
                target: dialog.visible ? dialog.parent : null

                function onWidthChanged(): void {
                    dialog.place();
                }
                function onHeightChanged(): void {
                    dialog.place();
                }
            }

            PlaceWatch {
                id: chipPlace

                item: dialog.visible ? dialog.chip : null
                onMoved: {
                    if (chipPlace.inView())
                        dialog.place();
                    else
                        dialog.close();
                }
            }

            ColumnLayout {
                width: parent.width
                spacing: 6

                Label {
                    Layout.fillWidth: true
                    visible: text !== ""
                    text: dialog.citation.organization ?? ""
                    textFormat: Text.PlainText
                    wrapMode: Text.WordWrap
                    color: AiPalette.text
                }

                Label {
                    Layout.fillWidth: true
                    visible: text !== ""
                    text: dialog.citation.section ?? ""
                    textFormat: Text.PlainText
                    wrapMode: Text.WordWrap
                    font.pixelSize: 13
                    color: AiPalette.secondary
                }

                Label {
                    Layout.fillWidth: true
                    visible: text !== ""
                    text: dialog.citation.page ?? ""
                    textFormat: Text.PlainText
                    font.pixelSize: 13
                    color: AiPalette.secondary
                }
            }

            footer: DialogButtonBox {
                AppButton {
                    visible: (dialog.citation.url ?? "") !== ""
                    flat: true
                    text: L10n.t.ccDeschideSursa
                    onClicked: CitationOpener.open(dialog.citation.url)
                }

                AppButton {
                    flat: true
                    text: L10n.t.trClose
                    onClicked: dialog.close()
                }
            }
        }
    }
}
