import QtQuick
import QtQuick.Controls
import Zivazivu.Theme
import Zivazivu.Widgets

// The appointment screen's button: tinted (the colour on itself at 10 %) or
// solid (white on the colour); while loading only a spinner shows. Without
// `actionable` a tap does nothing.
PressScale {
    id: root

    property string label: ""
    property string icon: ""
    property color color: MTokens.accent
    property bool solid: false
    property bool loading: false
    property bool actionable: true
    readonly property color ink: root.solid ? KitPalette.onBrand : root.color

    signal clicked

    implicitHeight: 48
    implicitWidth: label.implicitWidth + (root.icon !== "" ? 26 : 0) + 32
    focusRadius: 16
    Accessible.role: Accessible.Button
    Accessible.name: root.label
    onTapped: {
        if (root.actionable && !root.loading)
            root.clicked();
    }

    Rectangle {
        width: root.width
        height: root.height
        radius: 16
        color: root.solid ? root.color : MTokens.at(root.color, 0.1)
    }

    KitBusyIndicator {
        anchors.centerIn: parent
        width: 22
        height: 22
        visible: root.loading
        running: visible
        color: root.ink
    }

    Row {
        id: row

        anchors.centerIn: parent
        visible: !root.loading
        spacing: 8

        Text {
            visible: root.icon !== ""
            anchors.verticalCenter: parent.verticalCenter
            text: root.icon
            textFormat: Text.PlainText
            font.family: Glyphs.family
            font.pixelSize: 18
            color: root.ink
        }

        Text {
            id: label

            anchors.verticalCenter: parent.verticalCenter
            width: Math.min(label.implicitWidth, root.width - 24 - (root.icon !== "" ? 26 : 0))
            text: root.label
            textFormat: Text.PlainText
            elide: Text.ElideRight
            maximumLineCount: 1
            font: MText.adjust(MText.body, 15, 600)
            color: root.ink
        }
    }
}
