import QtQuick
import Zivazivu.Theme

// The tint over the translucent window behind the sidebar and the card.
Rectangle {
    id: root

    color: MTokens.dark ? MTokens.at("#141A2E", 0.45) : MTokens.at("#DDE6FA", 0.72)
}
