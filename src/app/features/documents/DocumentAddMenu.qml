pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import Zivazivu.L10n
import Zivazivu.Theme
import Zivazivu.Widgets

// Where a new document comes from: pages photographed now (only with a
// camera), photos already taken, or a file.
Popup {
    id: root

    property bool canScan: false
    signal scan
    signal gallery
    signal file

    parent: Overlay.overlay
    x: parent ? (parent.width - width) / 2 : 0
    y: parent ? (parent.height - height) / 2 : 0
    width: Math.min(460, parent ? parent.width - 48 : 460)
    modal: true
    focus: true
    padding: 20
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    onOpened: (root.canScan ? scanRow : galleryRow).forceActiveFocus()

    background: Rectangle {
        radius: 24
        color: MTokens.surface
        border.width: 0.5
        border.color: MTokens.hairline
    }

    Column {
        width: parent.width
        spacing: 8

        Text {
            text: L10n.t.dsAdaugaUnDocument
            textFormat: Text.PlainText
            font: MText.adjust(MText.body, 17, 600)
            color: MTokens.textPrimary
        }

        DocumentMenuRow {
            id: scanRow

            width: parent.width
            visible: root.canScan
            glyph: Glyphs.camera
            title: L10n.t.dssScaneazaFoile
            subtitle: L10n.t.dsFotografieziFiecareFoaieIeseUn
            onTapped: {
                root.close();
                root.scan();
            }
        }

        DocumentMenuRow {
            id: galleryRow

            width: parent.width
            glyph: Glyphs.images
            title: L10n.t.dssDinGalerie
            subtitle: L10n.t.dsUnaSauMaiMultePoze
            onTapped: {
                root.close();
                root.gallery();
            }
        }

        DocumentMenuRow {
            width: parent.width
            glyph: Glyphs.fileUp
            title: L10n.t.dsIncarcaUnFisier
            subtitle: L10n.t.dsPdfSauPozaDinTelefon
            onTapped: {
                root.close();
                root.file();
            }
        }
    }
}
