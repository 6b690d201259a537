import QtQuick
import QtQuick.Layouts
import Zivazivu.Features.BloodType
import Zivazivu.Theme
import Zivazivu.Widgets

// One half of the Rh toggle: "Rh" and its sign large beside the word.
TapButton {
    id: root

    property string sign: "+"
    property string word: ""
    property bool selected: false

    objectName: "bt-rh-" + root.sign
    implicitHeight: 60
    Accessible.role: Accessible.Button
    Accessible.name: BloodTypeText.rhName(root.word)
    Accessible.checkable: true
    Accessible.checked: root.selected

    background: Rectangle {
        radius: 16
        color: root.selected ? BloodTypePalette.chosenTop : MTokens.surfaceMuted

        Behavior on color {
            ColorAnimation {
                duration: 340
            }
        }
    }

    contentItem: RowLayout {
        spacing: 8

        Item {
            Layout.fillWidth: true
        }

        Text {
            text: BloodTypeText.rhLabel(root.sign)
            textFormat: Text.PlainText
            color: root.selected ? BloodTypePalette.onChosen : MTokens.textPrimary
            font.family: "Inter"
            font.weight: Font.ExtraBold
            font.pixelSize: 22
        }

        Text {
            text: root.word
            textFormat: Text.PlainText
            color: root.selected ? BloodTypePalette.onChosen : MTokens.textSecondary
            font.pixelSize: 13
        }

        Item {
            Layout.fillWidth: true
        }
    }

    FocusRing {
        control: root
        controlRadius: 16
    }
}
