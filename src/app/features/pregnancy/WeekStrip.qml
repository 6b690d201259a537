pragma ComponentBehavior: Bound

import QtQuick
import Zivazivu.Features.Pregnancy
import Zivazivu.L10n
import Zivazivu.Theme
import Zivazivu.Widgets

// The 42 weeks side by side; first shown with the selected week as its
// fourth chip, later selections do not scroll it.
ListView {
    id: root

    property int currentWeek: 1
    property int selectedWeek: 1
    property color color: MTokens.accent
    // Placed each time it is shown, once its chips are laid out.
    property bool placed: false

    signal select(int week)

    function place(): void {
        if (root.placed || !root.visible || root.contentWidth <= root.width)
            return;
        root.placed = true;
        root.contentX = Math.min(PregnancyLook.stripOffset(root.selectedWeek), root.contentWidth - root.width);
    }

    implicitHeight: 60
    orientation: ListView.Horizontal
    clip: true
    model: 42
    boundsBehavior: Flickable.StopAtBounds

    onVisibleChanged: {
        root.placed = false;
        placer.restart();
    }
    onContentWidthChanged: root.place()
    onWidthChanged: root.place()

    // Once the bindings that showed it have all settled.
    Timer {
        id: placer

        interval: 0
        onTriggered: root.place()
    }

    delegate: PressScale {
        id: chip

        required property int index
        readonly property int week: chip.index + 1
        readonly property bool selected: chip.week === root.selectedWeek
        readonly property bool current: chip.week === root.currentWeek

        width: 46
        height: 60
        Accessible.role: Accessible.Button
        Accessible.name: L10n.t.cdWeek(chip.week) + ", " + L10n.t.cdTrimester(PregnancyLook.trimester(chip.week))
        onTapped: root.select(chip.week)

        Rectangle {
            x: 3
            y: 6
            width: 40
            height: 48
            radius: 14
            color: chip.selected ? root.color : MTokens.surface
            border.width: chip.current && !chip.selected ? 1.5 : 0.5
            border.color: chip.current && !chip.selected ? root.color : MTokens.hairline

            Column {
                anchors.centerIn: parent
                spacing: 2

                Text {
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: String(chip.week)
                    textFormat: Text.PlainText
                    color: chip.selected ? KitPalette.onBrand : MTokens.textPrimary
                    font: MText.adjust(MText.body, 15, 600)
                }

                Text {
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: "T" + PregnancyLook.trimester(chip.week)
                    textFormat: Text.PlainText
                    color: chip.selected ? MTokens.at(KitPalette.onBrand, 0.85) : MTokens.textTertiary
                    font: MText.adjust(MText.caption, 10, 400)
                }
            }
        }
    }
}
