pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import Zivazivu.Features.Documents
import Zivazivu.Features.MedicalHistory
import Zivazivu.L10n
import Zivazivu.Theme
import Zivazivu.Widgets

// The pages of one paper document, taken from the gallery as there is no
// camera here: each opening starts anew on the gallery, and "Done" hands
// the pages on in the order shown.
Popup {
    id: root

    // The sheet's pages, read by the receiver before anything else runs.
    signal done(DocumentScanSheetState pages)

    parent: Overlay.overlay
    width: Math.min(640, parent ? parent.width : 640)
    x: parent ? (parent.width - width) / 2 : 0
    y: parent ? parent.height - height : 0
    // Its own height: the popup keeps the height it opened with, before the
    // picked pages replaced the empty picture.
    height: column.implicitHeight + root.topPadding + root.bottomPadding
    modal: true
    focus: true
    padding: 24
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    onOpened: {
        sheet.start();
        gallery.forceActiveFocus();
    }

    background: Rectangle {
        radius: 24
        color: MTokens.surface
        border.width: 0.5
        border.color: MTokens.hairline
    }

    DocumentScanSheetState {
        id: sheet

        onDismissed: root.close()
        onFinished: {
            root.close();
            root.done(sheet);
        }
    }

    Column {
        id: column

        width: parent.width
        spacing: 14

        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 36
            height: 4
            radius: 2
            color: MTokens.hairline
        }

        Text {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: L10n.t.dssScaneazaFoile
            textFormat: Text.PlainText
            font: MText.adjust(MText.body, 17, 600)
            color: MTokens.textPrimary
        }

        Text {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: sheet.count === 0 ? L10n.t.dssFotografiazaFiecareFoaieADocumentului : sheet.count === 1 ? L10n.t.dssOFoaieMaiAdaugaDaca : L10n.t.dssNFoiInOrdineaDe(sheet.count)
            textFormat: Text.PlainText
            font: MText.small
            color: MTokens.textSecondary
        }

        Rectangle {
            width: parent.width
            height: 120
            radius: 14
            visible: sheet.count === 0
            color: MTokens.surfaceMuted

            Text {
                anchors.centerIn: parent
                text: Glyphs.fileText
                textFormat: Text.PlainText
                font.family: Glyphs.family
                font.pixelSize: 40
                color: MTokens.textTertiary
            }
        }

        ListView {
            id: strip

            width: parent.width
            height: 168
            visible: sheet.count > 0
            orientation: ListView.Horizontal
            spacing: 10
            clip: true
            model: sheet

            delegate: DocScanPageTile {
                last: index === sheet.count - 1
                onMoveAsked: step => sheet.move(index, step)
                onRotateAsked: sheet.rotate(index)
                onRemoveAsked: sheet.remove(index)
            }
        }

        KitButton {
            id: gallery

            width: parent.width
            variant: KitButtonVariant.Secondary
            icon: Glyphs.image
            label: L10n.t.dssDinGalerie
            actionable: !sheet.busy
            onClicked: sheet.addFromGallery()
        }

        RecordPrimaryButton {
            width: parent.width
            label: sheet.count > 0 ? L10n.t.plSheetsDone(sheet.count) : L10n.t.obDoneLabel
            actionable: sheet.count > 0
            onClicked: sheet.finish()
        }
    }
}
