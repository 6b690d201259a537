import QtQuick
import Zivazivu.Widgets

// An Image of a picture that may not exist (a stored photo, a PDF's first
// page): given its source only once the picture is known to be there, so
// that a missing one shows the caller's placeholder (`failed`) and nothing
// warns of it.
Image {
    id: root

    // The picture wanted, in place of `source`.
    property string picture: ""
    readonly property bool failed: known.missing || root.status === Image.Error

    source: known.shown

    KnownPicture {
        id: known

        source: root.picture
    }
}
