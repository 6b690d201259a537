import QtQuick
import QtQuick.Controls
import Zivazivu.Theme

// A colour to choose: a gradient disc with a check mark while selected, or
// a pill holding a label; ringed in the text colour while selected.
AbstractButton {
    id: root

    property var colors: [MTokens.accent]
    property bool selected: false
    property string label: ""

    implicitWidth: root.label === "" ? 34 : labelText.implicitWidth + 24
    implicitHeight: 34
    focusPolicy: Qt.StrongFocus
    Accessible.role: Accessible.RadioButton
    Accessible.name: root.label
    Accessible.checked: root.selected
    Keys.onReturnPressed: root.clicked()
    Keys.onEnterPressed: root.clicked()

    background: Rectangle {
        radius: height / 2
        border.width: root.selected || root.visualFocus ? 2.5 : 0
        border.color: root.visualFocus ? MTokens.accent : MTokens.textPrimary
        scale: root.down ? 0.97 : 1
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0; color: root.colors[0] }
            GradientStop { position: 1; color: root.colors[root.colors.length - 1] }
        }
    }

    Text {
        id: labelText

        anchors.centerIn: parent
        text: root.label !== "" ? root.label : root.selected ? Glyphs.check : ""
        textFormat: Text.PlainText
        color: KitPalette.onBrand
        font.family: root.label !== "" ? MText.body.family : Glyphs.family
        font.pixelSize: root.label !== "" ? 12 : 16
        font.weight: Font.DemiBold
    }
}
