import QtQuick
import Zivazivu.Features.Export
import Zivazivu.L10n
import Zivazivu.Theme

// The medical record page's way to the export screen.
ExportActionCard {
    objectName: "export-record-card"
    glyph: Glyphs.link
    text: L10n.t.ercExportaSauPartajeazaDosarul
    subtitle: L10n.t.ercPdfFhirJsonCodQr
}
