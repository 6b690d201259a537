import QtQuick
import Zivazivu.Widgets

// The glass cards' blurred picture of a backdrop that stands still, made
// once and shared: placed over the backdrop, drawn only through the cards.
BackdropBlur {
    visible: false
    layer.enabled: true
    sigma: 18
    live: true
}
