import QtQuick
import Zivazivu.Features.Wellbeing
import Zivazivu.L10n
import Zivazivu.Theme
import Zivazivu.Widgets

// "How do you feel right now?" with today's newest note; a tap opens the
// check-in overlay on the card's notes, growing from the card.
PressScale {
    id: root

    required property TodayMoods today
    readonly property color accent: wb.accent(root.today.newestDimension)
    readonly property color amberOverSurface: Qt.tint(wb.surface, MTokens.at(wb.amber, wb.dark ? 0.2 : 0.13))

    implicitHeight: 72
    focusRadius: 20
    Accessible.role: Accessible.Button
    Accessible.name: L10n.t.wcCumTeSimtiAcumAtinge
    onTapped: root.today.openCheckIn(root.mapToItem(null, 0, 0, root.width, root.height))

    WbPalette {
        id: wb
    }

    Rectangle {
        width: root.width
        height: root.height
        radius: 20
        border.width: 0.5
        border.color: wb.hairline
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0; color: root.amberOverSurface }
            GradientStop { position: 0.45; color: Qt.tint(wb.surface, MTokens.at(root.accent, wb.dark ? 0.1 : 0.06)) }
            GradientStop { position: 1; color: wb.surface }
        }

        SoftShadow {
            visible: !wb.dark
            radius: 20
            blur: 16
            offsetY: 4
            color: MTokens.at(wb.shadow, 0.05)
        }

        SunflowerBadge {
            id: badge

            anchors.left: parent.left
            anchors.leftMargin: 16
            anchors.verticalCenter: parent.verticalCenter
            size: 42
            icon: root.today.newestGlyph
            color: root.today.newestDimension >= 0 ? root.accent : MTokens.textPrimary
            background: root.amberOverSurface
        }

        Column {
            anchors.left: badge.right
            anchors.leftMargin: 14
            anchors.right: expand.left
            anchors.rightMargin: 10
            anchors.verticalCenter: parent.verticalCenter
            spacing: 2

            Text {
                width: parent.width
                text: L10n.t.wcCumTeSimtiAcum
                textFormat: Text.PlainText
                elide: Text.ElideRight
                color: wb.text
                font.pointSize: 14
                font.weight: Font.DemiBold
            }

            Text {
                id: subtitle

                width: parent.width
                text: root.today.count === 0 ? L10n.t.wcEmotionalPsihicSauFizic : root.today.line
                textFormat: Text.PlainText
                elide: Text.ElideRight
                color: root.today.count === 0 ? wb.textMuted : root.accent
                font.pixelSize: 13
                font.weight: root.today.count === 0 ? Font.Normal : Font.DemiBold

                property string revision: root.today.revision
                onRevisionChanged: fade.restart()

                NumberAnimation {
                    id: fade

                    target: subtitle
                    property: "opacity"
                    from: 0
                    to: 1
                    duration: 260
                }
            }
        }

        Text {
            id: expand

            anchors.right: parent.right
            anchors.rightMargin: 16
            anchors.verticalCenter: parent.verticalCenter
            // open_in_full
            text: "\uf1ce"
            textFormat: Text.PlainText
            color: wb.textFaint
            font.family: "Material Icons"
            font.pixelSize: 15
        }
    }
}
