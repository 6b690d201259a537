import QtQuick
import Zivazivu.Theme

// The band behind the middle row of a picker's wheels, where the chosen
// value stands.
Rectangle {
    // The wheels' height over the rows they show.
    property real rowHeight: 40

    height: rowHeight
    radius: 10
    color: MTokens.at(MTokens.textPrimary, MTokens.dark ? 0.1 : 0.06)
}
