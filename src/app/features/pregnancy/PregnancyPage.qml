pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zivazivu.Features.Pregnancy
import Zivazivu.L10n
import Zivazivu.Theme
import Zivazivu.Widgets

// The pregnancy companion of one condition as a page of its own: a flat top
// bar with the back button, the title and the record in its menu, over the
// companion's list. Escape goes back.
Item {
    id: root

    readonly property PregnancyBody body: content

    // Called by whoever pushed the page, once it is built; the page takes the
    // focus so that Escape leaves it.
    function openFor(entry: var): void {
        content.openFor(entry);
        root.forceActiveFocus();
    }

    focus: true
    Keys.onEscapePressed: PageStack.maybePop(root)

    RowLayout {
        id: bar

        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: 16
        anchors.rightMargin: 16
        height: 64
        spacing: 12

        CircleBackButton {
            objectName: "pregnancyBack"
            colors: content.companion.colors
        }

        Text {
            Layout.fillWidth: true
            text: L10n.t.pgTitle
            textFormat: Text.PlainText
            maximumLineCount: 1
            elide: Text.ElideRight
            color: MTokens.textPrimary
            font: MText.headline
        }

        GlyphButton {
            id: more

            objectName: "pregnancyMenu"
            flat: true
            glyph: Glyphs.ellipsisVertical
            glyphSize: 20
            tip: L10n.t.acsMaiMulte
            onClicked: menu.open()

            Menu {
                id: menu

                y: more.height

                MenuItem {
                    objectName: "record"
                    implicitHeight: 48
                    text: L10n.t.pgOpenRecord
                    onTriggered: content.openRecord()
                }
            }
        }
    }

    PregnancyBody {
        id: content

        anchors.top: bar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        asCard: false
    }
}
