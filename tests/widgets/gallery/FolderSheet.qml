import QtQuick
import Zivazivu.Widgets

GalleryPage {
    FolderCardGrid {
        width: parent.width

        cards: [
            FolderCard {
                title: "Analize de sânge"
                subtitle: "Laborator Synevo"
                count: "3 fișiere"
                detail: "adăugat ieri"
            },
            FolderCard {
                title: "Un titlu foarte lung al unui document care nu încape pe rând"
                subtitle: "Scrisoare medicală"
                count: "1 fișier"
                detail: "adăugat pe 2 dec."
            },
            FolderCard {
                palette: FolderPalette.Blue
                title: "Radiografie"
                subtitle: "Spitalul Județean"
                count: "2 fișiere"
                detail: "adăugat pe 14 nov."
            },
            FolderCard {
                title: "Rețetă"
                subtitle: "Dr. Marin"
                count: "1 fișier"
                detail: "adăugat pe 3 nov."
            }
        ]
    }
}
