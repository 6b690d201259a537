import QtQuick
import Zivazivu.Features.Nutrition

// The meal photo page the nutrition screen pushes, declared outside its bound
// components so that the page stack can build it in a context of its own; it
// is given what the screen kept at the moment of the photo.
QtObject {
    id: root

    property var photo: null
    property var targets: ({})
    property real eatenTodayKcal: 0

    signal mealSaved

    // Unbound on purpose, so the page reaches this object through the
    // context it is built in, which the linter cannot follow.
    readonly property Component mealPage: Component {
        MealPhotoPage {
            // qmllint disable unqualified
            photo: root.photo
            targets: root.targets
            eatenTodayKcal: root.eatenTodayKcal
            onClosed: saved => {
                if (saved)
                    root.mealSaved();
            }
            // qmllint enable unqualified
        }
    }
}
