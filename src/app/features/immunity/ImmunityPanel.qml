import QtQuick
import Zivazivu.Features.Immunity
import QtQuick.Layouts
import Zivazivu.Theme
import Zivazivu.Widgets

// One layer's panel: a header that opens and closes it, then its visual.
MCard {
    id: root

    required property var entry
    required property bool open
    property string subtitle: ""
    default property alias content: panelBody.data
    readonly property color tone: root.entry.noData ? MTokens.textTertiary : root.entry.color

    signal toggle

    padding: 14

    Column {
        width: parent.width
        spacing: 14

        PressScale {
            width: parent.width
            height: header.implicitHeight
            focusRadius: 14
            Accessible.role: Accessible.Button
            Accessible.name: root.entry.title
            onTapped: root.toggle()

            RowLayout {
                id: header

                anchors.left: parent.left
                anchors.right: parent.right
                spacing: 12

                Rectangle {
                    implicitWidth: 46
                    implicitHeight: 46
                    radius: 14
                    gradient: Gradient {
                        orientation: Gradient.Vertical

                        GradientStop {
                            position: 0
                            color: ImmunityPalette.towardWhite(root.entry.color, 0.35)
                        }

                        GradientStop {
                            position: 1
                            color: root.entry.color
                        }
                    }

                    SoftShadow {
                        radius: 14
                        blur: 10
                        offsetY: 3
                        color: MTokens.at(root.entry.color, 0.3)
                    }

                    Text {
                        anchors.centerIn: parent
                        text: root.entry.icon
                        textFormat: Text.PlainText
                        color: ImmunityPalette.onColor
                        font.family: Glyphs.family
                        font.pixelSize: 21
                    }
                }

                Column {
                    Layout.fillWidth: true
                    spacing: 2

                    Text {
                        width: parent.width
                        text: root.entry.title
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        color: MTokens.textPrimary
                        font.pixelSize: 16
                        font.weight: Font.Medium
                    }

                    Text {
                        width: parent.width
                        visible: text !== ""
                        text: root.open ? root.subtitle : root.entry.verdict
                        textFormat: Text.PlainText
                        wrapMode: Text.WordWrap
                        color: root.open ? MTokens.textTertiary : root.tone
                        font: MText.small
                    }
                }

                Text {
                    text: root.open ? "\ue070" : Glyphs.chevronDown
                    textFormat: Text.PlainText
                    color: MTokens.textTertiary
                    font.family: Glyphs.family
                    font.pixelSize: 18
                }
            }
        }

        Item {
            id: panelBody

            visible: root.open
            width: parent.width
            height: root.open ? panelBody.childrenRect.height : 0
        }
    }
}
