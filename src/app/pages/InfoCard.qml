import QtQuick
import Zivazivu.Theme
import Zivazivu.Widgets

// A tappable card of the personal information page: a leading mark, the
// field's name, its value (muted while unset), an optional pill and a
// chevron.
MCard {
    id: root

    property string mark: ""
    property bool markIsGlyph: true
    property bool markFaded: false
    property string label: ""
    property string value: ""
    property bool valueMuted: false
    property bool valueBold: false
    property string pill: ""

    actionable: true
    implicitHeight: 76
    Accessible.role: Accessible.Button
    Accessible.name: root.label + ": " + root.value

    // The pill stands beside the value where both fit, else beside the
    // field's name, so that the value shows whole.
    readonly property bool pillBeside: root.pill === "" || valueMetrics.advanceWidth <= root.width - root.leftPadding - root.rightPadding - 28 - besidePill.width - chevron.implicitWidth - 3 * row.spacing

    component Pill: Rectangle {
        id: pill

        required property string text
        required property bool small

        width: pillLabel.implicitWidth + (pill.small ? 12 : 16)
        height: pill.small ? 18 : 24
        radius: height / 2
        color: MTokens.at(MTokens.accent, 0.12)

        Text {
            id: pillLabel

            anchors.centerIn: parent
            text: pill.text
            textFormat: Text.PlainText
            font.pixelSize: pill.small ? 11 : 12
            font.weight: Font.DemiBold
            color: MTokens.accent
        }
    }

    TextMetrics {
        id: valueMetrics

        text: root.value
        font: value.font
    }

    Row {
        id: row

        anchors.fill: parent
        spacing: 12

        Text {
            anchors.verticalCenter: parent.verticalCenter
            width: 28
            horizontalAlignment: Text.AlignHCenter
            text: root.mark
            textFormat: Text.PlainText
            font.family: root.markIsGlyph ? Glyphs.family : ""
            font.pixelSize: root.markIsGlyph ? 22 : 24
            color: MTokens.accent
            opacity: root.markFaded ? 0.4 : 1
        }

        Column {
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - 28 - (besidePill.visible ? besidePill.width + parent.spacing : 0) - chevron.width - 2 * parent.spacing
            spacing: 2

            Row {
                width: parent.width
                spacing: 6

                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    width: Math.min(implicitWidth, parent.width - (namePill.visible ? namePill.width + parent.spacing : 0))
                    horizontalAlignment: Text.AlignLeft
                    text: root.label
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    font.pixelSize: 12
                    color: MTokens.textTertiary
                }

                Pill {
                    id: namePill

                    anchors.verticalCenter: parent.verticalCenter
                    visible: !root.pillBeside
                    text: root.pill
                    small: true
                }
            }

            Text {
                id: value

                width: parent.width
                horizontalAlignment: Text.AlignLeft
                text: root.value
                textFormat: Text.PlainText
                // Smaller rather than cut where even the whole width is short.
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: 12
                elide: Text.ElideRight
                font.pixelSize: 16
                font.weight: root.valueBold ? Font.Bold : Font.DemiBold
                color: root.valueMuted ? MTokens.textTertiary : MTokens.textPrimary
            }
        }

        Pill {
            id: besidePill

            anchors.verticalCenter: parent.verticalCenter
            visible: root.pill !== "" && root.pillBeside
            text: root.pill
            small: false
        }

        Text {
            id: chevron

            anchors.verticalCenter: parent.verticalCenter
            text: Glyphs.chevronRight
            textFormat: Text.PlainText
            font.family: Glyphs.family
            font.pixelSize: 18
            color: MTokens.textTertiary
        }
    }
}
