import QtQuick
import QtQuick.Controls
import Zivazivu.Features.HomeLayout
import Zivazivu.Theme

// A focus card of the classic arrangement: the caption, the headline
// number and one line under it; a tap opens its area.
ItemDelegate {
    id: root

    // homeEntryView of a "treatment" or "fitness" entry.
    required property var view

    signal navigate(string route)

    visible: (root.view.title ?? "") !== ""
    implicitHeight: visible ? 120 : 0
    padding: 20
    Accessible.name: root.view.caption ?? ""
    onClicked: root.navigate(root.view.route)
    Keys.onReturnPressed: root.navigate(root.view.route)

    background: Rectangle {
        radius: 24
        border.width: root.visualFocus ? 2 : 0
        border.color: HomePalette.ink
        gradient: Gradient {
            GradientStop { position: 0; color: HomePalette.treatmentStart }
            GradientStop { position: 1; color: HomePalette.treatmentEnd }
        }
    }

    contentItem: Column {
        spacing: 6

        Text {
            text: root.view.caption ?? ""
            textFormat: Text.PlainText
            font: MText.adjust(MText.small, 12, 600)
            color: HomePalette.treatmentAccent
        }

        Text {
            width: parent.width
            text: root.view.title ?? ""
            textFormat: Text.PlainText
            elide: Text.ElideRight
            font: MText.adjust(MText.title, 24, 800)
            color: HomePalette.ink
        }

        Text {
            width: parent.width
            text: root.view.subtitle ?? ""
            textFormat: Text.PlainText
            elide: Text.ElideRight
            font: MText.adjust(MText.small, 12, 400)
            color: MTokens.at(HomePalette.ink, 0.85)
        }
    }
}
