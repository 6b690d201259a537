import QtQuick
import QtQuick.Controls
import Zivazivu.Theme

// The background of a list row: clear at rest, tinted under the pointer,
// muted while pressed or current. The style's own follows its palette, which
// stays light in the dark theme.
Rectangle {
    required property ItemDelegate control

    radius: 12
    color: control.down || control.highlighted ? MTokens.surfaceMuted : control.hovered ? MTokens.hoverTint : "transparent"
}
