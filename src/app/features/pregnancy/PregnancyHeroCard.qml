import QtQuick
import Zivazivu.Features.Pregnancy
import Zivazivu.Features.Conditions
import Zivazivu.L10n
import Zivazivu.Theme
import Zivazivu.Widgets

// The condition's gradient with its name, the way to its record and, when
// the pregnancy has dates, its progress in white.
Item {
    id: root

    property string name: ""
    property var colors: []
    property color accent: "transparent"
    // See the pregnancy of conditionView; null without a progress.
    property var hero: null
    // Off where the record is reached another way (a page's top bar).
    property bool recordButton: true

    signal openRecord

    implicitHeight: body.implicitHeight + 36

    SoftShadow {
        anchors.fill: parent
        radius: 24
        blur: 18
        offsetY: 8
        color: MTokens.at(root.accent, 0.3)
    }

    GradientFill {
        anchors.fill: parent
        radius: 24
        colors: root.colors
        startX: 0
        startY: 0
        endX: 1
        endY: 1
    }

    Column {
        id: body

        x: 18
        y: 18
        width: parent.width - 36
        spacing: 14

        Row {
            width: parent.width
            spacing: 12

            MIconBadge {
                id: badge

                icon: Glyphs.baby
                color: KitPalette.onBrand
                size: 40
                darkSurface: true
            }

            Text {
                width: parent.width - badge.width - (record.visible ? record.width + 12 : 0) - 12
                anchors.verticalCenter: parent.verticalCenter
                text: root.name
                textFormat: Text.PlainText
                elide: Text.ElideRight
                color: KitPalette.onBrand
                font: MText.adjust(MText.title, 22, 800)
            }

            GlyphButton {
                id: record

                anchors.verticalCenter: parent.verticalCenter
                visible: root.recordButton
                flat: true
                glyph: PregnancyLook.record
                glyphSize: 20
                color: KitPalette.onBrand
                tip: L10n.t.pgOpenRecord
                onClicked: root.openRecord()
            }
        }

        PregnancyHero {
            visible: root.hero !== null && root.hero !== undefined
            info: root.hero ?? ({progress: 0, weekNumber: 0, weekWord: "", weekDay: "", trimester: "", due: "", dueOn: "", trimesterNumber: 0})
            color: KitPalette.onBrand
        }
    }
}
