import QtQuick
import Zivazivu.L10n
import Zivazivu.Theme
import Zivazivu.Widgets

// One more filter of the documents: tapped, it opens its picker; while a
// value is chosen it is filled and its "×" clears that value alone.
Rectangle {
    id: root

    property string glyph: ""
    property string label: ""
    // The chosen value's text; empty while nothing is chosen.
    property string value: ""
    // The filled colour; transparent takes the inverse fill.
    property color fill: "transparent"
    readonly property bool active: root.value !== ""
    readonly property color ink: root.active ? MTokens.onInverse : MTokens.textPrimary

    signal tapped
    signal cleared

    implicitWidth: body.implicitWidth + (root.active ? clear.width + 2 : 0)
    implicitHeight: 34
    radius: height / 2
    color: root.active ? (root.fill.a > 0 ? root.fill : MTokens.inverseFill) : MTokens.surface
    border.width: root.active ? 1 : 0.5
    border.color: root.active ? root.color : MTokens.hairline

    Behavior on color {
        ColorAnimation {
            duration: 200
        }
    }

    TapButton {
        id: body

        height: parent.height
        padding: 0
        implicitWidth: row.implicitWidth + (root.active ? 14 : 24)
        text: root.active ? root.value : root.label
        Accessible.name: root.label + (root.active ? ": " + root.value : "")
        Keys.onDeletePressed: root.cleared()
        Keys.onBackPressed: root.cleared()
        onClicked: root.tapped()

        Row {
            id: row

            x: 12
            anchors.verticalCenter: parent.verticalCenter
            spacing: 6

            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: root.glyph
                textFormat: Text.PlainText
                font.family: Glyphs.family
                font.pixelSize: 16
                color: root.active ? root.ink : MTokens.textSecondary
            }

            Text {
                anchors.verticalCenter: parent.verticalCenter
                width: Math.min(implicitWidth, 170)
                text: body.text
                textFormat: Text.PlainText
                elide: Text.ElideRight
                maximumLineCount: 1
                font: MText.adjust(MText.small, 13, 600)
                color: root.ink
            }

            Text {
                anchors.verticalCenter: parent.verticalCenter
                visible: !root.active
                text: Glyphs.chevronDown
                textFormat: Text.PlainText
                font.family: Glyphs.family
                font.pixelSize: 18
                color: MTokens.textTertiary
            }
        }

        background: FocusRing {
            control: body
            controlRadius: root.radius
        }
    }

    GlyphButton {
        id: clear

        anchors.right: parent.right
        anchors.rightMargin: 4
        anchors.verticalCenter: parent.verticalCenter
        width: 26
        height: 26
        visible: root.active
        flat: true
        glyph: Glyphs.x
        glyphSize: 16
        color: root.ink
        tip: L10n.t.pipScoate
        onClicked: root.cleared()
    }
}
