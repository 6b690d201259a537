import QtQuick
import Zivazivu.Features.Family
import Zivazivu.State

// The person chooser of the route "/family": continuing rebuilds the
// navigation from "/home" for the chosen person.
ProfileEntryScreen {
    id: root

    gate: false
    onEntered: RootNavigator.resetTo("/home")
}
