import QtQuick
import Zivazivu.Theme

// The tint over the translucent window behind the sidebar and the card.
Rectangle {
    id: root

    color: MTokens.backdropTint
}
