import QtQuick
import QtQuick.Controls
import Zivazivu.Features.HomeLayout.Ai
import Zivazivu.Features.Nutrition
import Zivazivu.L10n
import Zivazivu.Theme
import Zivazivu.Widgets

// The photo while the server reads it: a white line with a glow sweeps up
// and down over it; the cancel button closes the page.
Column {
    id: root

    property string photoSource: ""
    // Runs only while the view is shown.
    property bool running: true
    // The sweep's position, 0 at the top to 1 at the bottom.
    property real sweep

    signal cancelled

    function focusAction(): void {
        readingCancelButton.forceActiveFocus();
    }

    spacing: 16

    SequentialAnimation on sweep {
        running: root.running
        loops: Animation.Infinite

        NumberAnimation {
            from: 0
            to: 1
            duration: 1100
            easing.type: Easing.InOutQuad
        }

        NumberAnimation {
            from: 1
            to: 0
            duration: 1100
            easing.type: Easing.InOutQuad
        }
    }

    MealPhoto {
        width: parent.width
        height: 300
        source: root.photoSource

        Rectangle {
            objectName: "scanGlow"
            x: 12
            y: line.y - 5
            width: parent.width - 24
            height: 12
            radius: 6
            color: MTokens.at(NutritionLook.white, 0.28)
        }

        Rectangle {
            id: line

            objectName: "scanLine"
            x: 12
            y: 12 + 270 * root.sweep
            width: parent.width - 24
            height: 2
            radius: 1
            antialiasing: true
            color: NutritionLook.white
        }
    }

    Rectangle {
        anchors.horizontalCenter: parent.horizontalCenter
        implicitWidth: pill.implicitWidth + 24
        implicitHeight: pill.implicitHeight + 12
        radius: height / 2
        color: MTokens.brandInk

        Row {
            id: pill

            anchors.centerIn: parent
            spacing: 8

            AiChip {
                anchors.verticalCenter: parent.verticalCenter
            }

            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: L10n.t.nuReading
                textFormat: Text.PlainText
                color: NutritionLook.white
                font: MText.adjust(MText.body, 14, Font.DemiBold)
            }
        }
    }

    Text {
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        text: L10n.t.nuReadingSub
        textFormat: Text.PlainText
        color: MTokens.textSecondary
        font: MText.body
    }

    AppButton {
        id: readingCancelButton

        objectName: "readingCancel"
        anchors.horizontalCenter: parent.horizontalCenter
        flat: true
        text: L10n.t.cancel
        onClicked: root.cancelled()
    }
}
