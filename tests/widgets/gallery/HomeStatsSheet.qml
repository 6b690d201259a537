pragma ComponentBehavior: Bound

import QtQuick
import Zivazivu.Features.HomeStats
import Zivazivu.Pages
import Zivazivu.Theme

// The stats band of the demo account holder in both sizes, then the band
// still loading and the band of a record with nothing in it.
GalleryPage {
    id: page

    required property HomeContentPageState loaded
    required property HomeContentPageState loading
    required property HomeContentPageState empty

    width: 1240
    height: 1260

    component Band: Flow {
        id: band

        required property var cards

        width: parent.width
        spacing: 12

        Repeater {
            model: band.cards

            HomeStatCard {
                required property var modelData

                card: modelData
            }
        }
    }

    Column {
        width: parent.width
        spacing: 20

        Band {
            cards: page.loaded.statCards
        }

        Band {
            cards: page.loaded.compactStatCards
        }

        Band {
            cards: page.loading.compactStatCards
        }

        Band {
            cards: page.empty.statCards
        }

        Band {
            cards: page.empty.compactStatCards
        }
    }
}
