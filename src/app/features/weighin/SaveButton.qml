import QtQuick
import QtQuick.Controls
import Zivazivu.Features.WeighIn
import Zivazivu.Theme
import Zivazivu.Widgets

// "Save 72,4 kg" (or "Update …" on a day that has a weigh-in); a progress
// ring while the save runs, when taps do nothing.
PressScale {
    id: root

    required property WeighInPageState page

    implicitHeight: 58
    focusRadius: 18
    Accessible.role: Accessible.Button
    Accessible.name: root.page.saveText
    onTapped: root.page.save()

    Rectangle {
        width: root.width
        height: 58
        radius: 18
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0; color: WeighInColors.accent }
            GradientStop { position: 1; color: WeighInColors.accentEnd }
        }

        SoftShadow {
            radius: 18
            blur: 18
            offsetY: 6
            color: MTokens.at(WeighInColors.accent, 0.35)
        }

        Text {
            anchors.centerIn: parent
            opacity: root.page.saving ? 0 : 1
            text: root.page.saveText
            textFormat: Text.PlainText
            color: WeighInColors.onAccent
            font.pixelSize: 17
            font.bold: true

            Behavior on opacity {
                NumberAnimation { duration: 180 }
            }
        }

        KitBusyIndicator {
            anchors.centerIn: parent
            width: 22
            height: 22
            running: root.page.saving
            opacity: root.page.saving ? 1 : 0
            color: WeighInColors.onAccent

            Behavior on opacity {
                NumberAnimation { duration: 180 }
            }
        }
    }
}
