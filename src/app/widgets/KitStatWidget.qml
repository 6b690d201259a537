import QtQuick
import QtQuick.Layouts
import Zivazivu.Theme
import Zivazivu.Widgets

// A big-number stat tile; the emphasised one is dark with light text. A
// missing value shows as a dash. It shrinks on press and has no action.
PressScale {
    id: root

    property string icon: ""
    property color color: KitPalette.blue
    property string label: ""
    property string value: ""
    property bool hasValue: root.value !== ""
    property string caption: ""
    property bool emphasized: false

    implicitWidth: 176
    implicitHeight: row.implicitHeight + 32

    Rectangle {
        id: box

        anchors.fill: parent
        radius: 14
        color: root.emphasized ? KitPalette.emphasisFill : MTokens.surface
        border.width: 0.5
        border.color: root.emphasized ? "transparent" : KitPalette.hairline

        SoftShadow {
            radius: parent.radius
            blur: 10
            offsetY: 2
            color: MTokens.at(KitPalette.shadow, root.emphasized ? 0.12 : 0.03)
        }
        Behavior on color {
            ColorAnimation {
                duration: 260
                easing.type: Easing.BezierSpline
                easing.bezierCurve: Motion.statCurve
            }
        }
    }

    RowLayout {
        id: row

        anchors.fill: parent
        anchors.margins: 16
        spacing: 0

        ColumnLayout {
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignTop
            spacing: 0

            RowLayout {
                spacing: 6

                Text {
                    text: root.icon
                    textFormat: Text.PlainText
                    color: root.color
                    font.family: Glyphs.family
                    font.pixelSize: 15
                }

                Text {
                    Layout.fillWidth: true
                    horizontalAlignment: Text.AlignLeft
                    text: root.label
                    textFormat: Text.PlainText
                    color: root.emphasized ? KitPalette.emphasisCaption : MTokens.textSecondary
                    font: MText.caption
                    elide: Text.ElideRight
                }
            }

            Text {
                Layout.topMargin: 8
                text: root.hasValue ? root.value : "\u2014"
                textFormat: Text.PlainText
                color: root.emphasized ? KitPalette.emphasisValue : MTokens.textPrimary
                font: MText.adjust(MText.value, 28, 0)
            }

            Text {
                Layout.topMargin: 2
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignLeft
                text: root.caption
                textFormat: Text.PlainText
                color: root.emphasized ? KitPalette.emphasisCaption : MTokens.textSecondary
                font: MText.caption
                elide: Text.ElideRight
            }
        }

        Text {
            Layout.alignment: Qt.AlignTop
            text: Glyphs.chevronRight
            textFormat: Text.PlainText
            color: root.emphasized ? KitPalette.emphasisCaption : KitPalette.grey
            font.family: Glyphs.family
            font.pixelSize: 16
            rotation: root.LayoutMirroring.enabled ? 180 : 0
        }
    }
}
