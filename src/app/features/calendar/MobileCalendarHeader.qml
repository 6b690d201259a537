import QtQuick
import Zivazivu.Features.Calendar
import Zivazivu.L10n
import Zivazivu.Theme
import Zivazivu.Widgets

// The phone header: week buttons around the week's range, which opens the
// month grid below it, and the filter button with its dot.
Column {
    id: root

    required property CalendarPageState page
    property bool gridExpanded: false

    signal filterTapped

    spacing: 8

    Row {
        width: root.width
        spacing: 4

        GlyphButton {
            width: 36
            height: 36
            flat: true
            glyph: Glyphs.chevronLeft
            Accessible.name: L10n.t.tlPrevious
            onClicked: root.page.previousWeek()
        }

        GlyphLabelButton {
            width: root.width - 3 * 36 - 12
            height: 36
            glyph: root.gridExpanded ? Glyphs.chevronUp : Glyphs.chevronDown
            label: root.page.weekRangeText
            trailing: true
            labelSize: 15
            labelWeight: Font.DemiBold
            onClicked: root.gridExpanded = !root.gridExpanded
        }

        GlyphButton {
            width: 36
            height: 36
            flat: true
            glyph: Glyphs.chevronRight
            Accessible.name: L10n.t.tlNext
            onClicked: root.page.nextWeek()
        }

        GlyphButton {
            width: 36
            height: 36
            flat: true
            glyph: Glyphs.slidersHorizontal
            Accessible.name: L10n.t.ueFiltru
            onClicked: root.filterTapped()

            Rectangle {
                anchors.right: parent.right
                anchors.top: parent.top
                anchors.margins: 6
                visible: root.page.filter >= 0
                width: 8
                height: 8
                radius: 4
                color: KitPalette.blue
            }
        }
    }

    MonthMiniCalendar {
        width: root.width
        page: root.page
        visible: opacity > 0
        opacity: root.gridExpanded ? 1 : 0
        height: root.gridExpanded ? implicitHeight : 0

        Behavior on opacity {
            NumberAnimation {
                duration: 200
            }
        }
    }
}
