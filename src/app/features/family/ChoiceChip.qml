import QtQuick
import QtQuick.Controls
import Zivazivu.Widgets

// One chip of a single choice: checked when its key is the chosen one;
// choosing it reports its key.
AppButton {
    id: root

    required property string key
    required property string label
    property string chosenKey: ""
    property string namePrefix: "chip-"

    signal chosen(string key)

    objectName: root.namePrefix + root.key
    checked: root.chosenKey === root.key
    text: root.label
    onClicked: root.chosen(root.key)
}
