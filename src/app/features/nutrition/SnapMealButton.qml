import QtQuick
import Zivazivu.Features.Nutrition
import Zivazivu.Theme
import Zivazivu.Widgets

// The orange pill that starts a meal photo.
PressScale {
    id: root

    property string label: ""

    focusRadius: 20
    Accessible.role: Accessible.Button
    Accessible.name: root.label

    Rectangle {
        id: pill

        implicitWidth: row.implicitWidth + 40
        implicitHeight: 48
        radius: 20

        SoftShadow {
            radius: 20
            color: MTokens.at(NutritionLook.amber, 0.45)
            blur: 18
            offsetY: 6
        }

        gradient: Gradient {
            orientation: Gradient.Horizontal

            GradientStop {
                position: 0
                color: NutritionLook.snapStart
            }

            GradientStop {
                position: 1
                color: NutritionLook.snapEnd
            }
        }

        Row {
            id: row

            anchors.centerIn: parent
            spacing: 10

            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: Glyphs.camera
                textFormat: Text.PlainText
                color: NutritionLook.white
                font.family: Glyphs.family
                font.pixelSize: 21
            }

            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: root.label
                textFormat: Text.PlainText
                color: NutritionLook.white
                font: MText.adjust(MText.body, 15, Font.Bold)
            }
        }
    }
}
