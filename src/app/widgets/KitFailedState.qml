import QtQuick
import Zivazivu.L10n
import Zivazivu.Theme
import Zivazivu.Widgets

// The place of a list that could not be loaded: what failed and a retry, so
// that a failure never reads as a list with nothing in it.
KitEmptyState {
    objectName: "kitFailedState"
    icon: Glyphs.cloudOff
    actionLabel: L10n.t.tryAgain
    actionable: true
}
