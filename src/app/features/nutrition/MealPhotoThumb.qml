import QtQuick
import Zivazivu.Features.Nutrition
import Zivazivu.Theme
import Zivazivu.Widgets

// A meal's photo, 44 px: a plain box while its address is looked up, the
// amber plate badge when the lookup failed, the address is refused or the
// image breaks.
Item {
    id: root

    required property real mediaId
    property real size: 44

    width: root.size
    height: root.size

    MealPhotoThumbState {
        id: thumb

        mediaId: root.mediaId
    }

    Rectangle {
        anchors.fill: parent
        radius: root.size * 0.3
        visible: thumb.look === "pending"
        color: MTokens.surfaceMuted
    }

    MIconBadge {
        objectName: "plateBadge"
        visible: thumb.look === "badge" || photo.failed
        size: root.size
        icon: NutritionLook.plate
        color: NutritionLook.amberDeep
    }

    Item {
        anchors.fill: parent
        visible: thumb.look === "photo" && !photo.failed
        layer.enabled: visible
        layer.effect: RoundedMask {
            radius: 13.2
        }

        KnownImage {
            id: photo

            anchors.fill: parent
            picture: thumb.source
            sourceSize.width: root.size * 2
            sourceSize.height: root.size * 2
            fillMode: Image.PreserveAspectCrop
            asynchronous: true
        }
    }
}
