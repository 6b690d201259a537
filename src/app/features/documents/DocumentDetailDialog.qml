pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import Zivazivu.Features.Documents
import Zivazivu.Features.MedicalHistory
import Zivazivu.L10n
import Zivazivu.Theme
import Zivazivu.Widgets

// One document: its preview, facts, what the AI read, the note and the
// actions. It acts on nothing itself: `chosen` carries "open", "readAi",
// "edit" or "delete"; a dismissal carries nothing.
Popup {
    id: root

    property var detail: ({})
    property var kindGlyphs: []
    readonly property string kindGlyph: root.kindGlyphs[root.detail.kind ?? 4] ?? ""

    signal chosen(string action)
    signal fileChosen(int index)

    function choose(action: string): void {
        root.close();
        root.chosen(action);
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
    onOpened: pages.paged ? pages.forceActiveFocus() : openButton.forceActiveFocus()

    background: Rectangle {
        radius: 24
        color: MTokens.surface
        border.width: 0.5
        border.color: MTokens.hairline
    }

    ScrollView {
        anchors.fill: parent
        contentWidth: availableWidth

        Column {
            id: content

            width: parent.width
            spacing: 14

            Text {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: root.detail.title ?? ""
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font: MText.adjust(MText.body, 19, 600)
                color: MTokens.textPrimary
            }

            MSkeleton {
                width: parent.width
                height: 200
                visible: !root.detail.filesKnown
            }

            Rectangle {
                width: parent.width
                height: 110
                radius: 18
                visible: root.detail.filesKnown === true && (root.detail.files ?? []).length === 0
                color: MTokens.surfaceMuted

                Column {
                    anchors.centerIn: parent
                    spacing: 6

                    Text {
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: root.kindGlyph
                        textFormat: Text.PlainText
                        font.family: Glyphs.family
                        font.pixelSize: 30
                        color: MTokens.textTertiary
                    }

                    Text {
                        text: L10n.t.ddsFaraFisierAtasat
                        textFormat: Text.PlainText
                        font: MText.adjust(MText.small, 13, 400)
                        color: MTokens.textSecondary
                    }
                }
            }

            // Photos page by page; one photo at most 320 high (a broken one in
            // a 160 box); a PDF's first page; any other file as its tile.
            Item {
                id: area

                readonly property string preview: root.detail.preview ?? ""
                // What the one photo asks for, told by its page.
                property real photoHeight: 320

                objectName: "filePreview"
                width: parent.width
                height: area.preview === "file" ? 150 : (area.preview === "image" ? area.photoHeight : 320)
                visible: (root.detail.files ?? []).length > 0

                SwipeView {
                    id: pages

                    readonly property bool paged: root.detail.preview === "pages"

                    anchors.fill: parent
                    clip: true
                    interactive: pages.paged
                    focusPolicy: Qt.StrongFocus
                    Keys.onReturnPressed: pages.paged ? root.fileChosen(pages.currentIndex) : root.choose("open")
                    Keys.onSpacePressed: pages.paged ? root.fileChosen(pages.currentIndex) : root.choose("open")
                    Keys.onLeftPressed: pages.decrementCurrentIndex()
                    Keys.onRightPressed: pages.incrementCurrentIndex()
                    // The files come after the dialog opened: the pages take the keys then.
                    onPagedChanged: {
                        if (pages.paged && root.opened)
                            pages.forceActiveFocus();
                    }

                    Repeater {
                        model: root.detail.preview === "pages" ? root.detail.files : (root.detail.files ?? []).slice(0, 1)

                        Rectangle {
                            id: pageBox

                            required property var modelData
                            required property int index
                            // The height one photo asks for: as tall as it shows at this
                            // width, at most 320; 160 when it cannot be shown.
                            readonly property real wanted: picture.failed ? 160 : (picture.status === Image.Ready ? Math.min(320, picture.implicitHeight * (pageBox.width - 8) / Math.max(1, picture.implicitWidth) + 8) : 320)

                            Component.onCompleted: pageBox.tell()
                            onWantedChanged: pageBox.tell()

                            function tell(): void {
                                if (pageBox.index === 0)
                                    area.photoHeight = pageBox.wanted;
                            }

                            radius: 18
                            color: MTokens.surfaceMuted
                            clip: true

                            KnownImage {
                                id: picture

                                anchors.fill: parent
                                anchors.margins: 4
                                asynchronous: true
                                visible: status === Image.Ready
                                picture: pageBox.modelData.source
                                fillMode: Image.PreserveAspectFit
                                sourceSize.width: 900
                            }

                            // A file that is not a photo shows its tile until its first page
                            // is drawn; a photo shows nothing while it loads, so that no page
                            // looks broken before it came.
                            PdfTile {
                                anchors.centerIn: parent
                                width: root.detail.preview === "file" ? parent.width : parent.width - 32
                                height: 150
                                visible: !pageBox.modelData.isImage && picture.status !== Image.Ready
                                tint: root.detail.color ?? MTokens.accent
                                sizeText: root.detail.firstSize ?? ""
                                onTapped: root.choose("open")
                            }

                            Text {
                                anchors.centerIn: parent
                                visible: pageBox.modelData.isImage && picture.failed
                                text: Glyphs.imageOff
                                textFormat: Text.PlainText
                                font.family: Glyphs.family
                                font.pixelSize: 36
                                color: MTokens.textTertiary
                            }

                            TapHandler {
                                onTapped: root.detail.preview === "pages" ? root.fileChosen(pageBox.index) : root.choose("open")
                            }
                        }
                    }
                }

                GlyphButton {
                    objectName: "pagePrevious"
                    anchors.left: parent.left
                    anchors.leftMargin: 10
                    anchors.verticalCenter: parent.verticalCenter
                    visible: pages.paged && pages.currentIndex > 0
                    glyph: Glyphs.chevronLeft
                    // The pager keeps the keys: its arrows page as these do.
                    focusPolicy: Qt.NoFocus
                    tip: L10n.t.tlPrevious
                    onClicked: pages.decrementCurrentIndex()
                }

                GlyphButton {
                    objectName: "pageNext"
                    anchors.right: parent.right
                    anchors.rightMargin: 10
                    anchors.verticalCenter: parent.verticalCenter
                    visible: pages.paged && pages.currentIndex < pages.count - 1
                    glyph: Glyphs.chevronRight
                    focusPolicy: Qt.NoFocus
                    tip: L10n.t.tlNext
                    onClicked: pages.incrementCurrentIndex()
                }

                Rectangle {
                    objectName: "pageCounter"
                    anchors.right: parent.right
                    anchors.bottom: parent.bottom
                    anchors.margins: 10
                    visible: pages.paged
                    width: counter.implicitWidth + 16
                    height: 24
                    radius: 12
                    color: MTokens.at(KitPalette.shadow, 0.55)

                    Text {
                        id: counter

                        anchors.centerIn: parent
                        text: (pages.currentIndex + 1) + " / " + pages.count
                        textFormat: Text.PlainText
                        font: MText.adjust(MText.small, 12, 600)
                        color: KitPalette.onBrand
                    }
                }
            }

            Flow {
                width: parent.width
                spacing: 8

                Repeater {
                    model: [
                        {
                            glyph: root.kindGlyph,
                            text: root.detail.kindLabel,
                            tint: root.detail.color ?? MTokens.textSecondary
                        },
                        {
                            glyph: Glyphs.calendar,
                            text: root.detail.date,
                            tint: MTokens.textSecondary
                        },
                        {
                            glyph: Glyphs.paperclip,
                            text: root.detail.filesText,
                            tint: MTokens.textSecondary
                        }
                    ].filter(fact => !!fact.text)

                    Rectangle {
                        id: pill

                        required property var modelData

                        width: pillRow.implicitWidth + 20
                        height: 28
                        radius: 14
                        color: MTokens.at(pill.modelData.tint, 0.12)

                        Row {
                            id: pillRow

                            anchors.centerIn: parent
                            spacing: 5

                            Text {
                                anchors.verticalCenter: parent.verticalCenter
                                text: pill.modelData.glyph
                                textFormat: Text.PlainText
                                font.family: Glyphs.family
                                font.pixelSize: 15
                                color: pill.modelData.tint
                            }

                            Text {
                                anchors.verticalCenter: parent.verticalCenter
                                text: pill.modelData.text
                                textFormat: Text.PlainText
                                font: MText.adjust(MText.small, 12.5, 600)
                                color: pill.modelData.tint
                            }
                        }
                    }
                }
            }

            AiDocumentCard {
                width: parent.width
                visible: issuer !== "" || summary !== ""
                issuer: root.detail.issuer ?? ""
                summary: root.detail.summary ?? ""
                tint: root.detail.color ?? MTokens.accent
            }

            Text {
                width: parent.width
                visible: (root.detail.note ?? "") !== ""
                text: root.detail.note ?? ""
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                lineHeight: 1.45
                font: MText.adjust(MText.body, 14, 400)
                color: MTokens.textPrimary
            }

            RecordPrimaryButton {
                id: openButton

                width: parent.width
                expand: true
                label: L10n.t.ddsDeschideFisierul
                onClicked: root.choose("open")
            }

            DocumentActionsBar {
                width: parent.width
                hasAttachments: root.detail.hasAttachments === true
                onChosen: action => root.choose(action)
            }
        }
    }
}
