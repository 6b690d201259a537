import QtQuick
import QtQuick.Controls
import Zivazivu.L10n
import Zivazivu.Pages
import Zivazivu.Theme
import Zivazivu.Widgets

// The floating save control: shown while there are unsaved changes, while
// saving and for a moment after; it slides away when hidden.
PressScale {
    id: root

    required property PersonalInfoPageState page
    readonly property bool shown: root.page.saveShown

    implicitWidth: 320
    implicitHeight: 54
    opacity: root.shown ? 1 : 0
    interactive: root.shown && !root.page.saving && !root.page.justSaved
    Accessible.role: Accessible.Button
    Accessible.name: label.text
    onTapped: root.page.save()

    transform: Translate {
        y: root.shown ? 0 : 40

        Behavior on y {
            NumberAnimation {
                duration: 220
                easing.type: Easing.OutCubic
            }
        }
    }

    Behavior on opacity {
        NumberAnimation {
            duration: 220
        }
    }

    GradientFill {
        anchors.fill: parent
        radius: height / 2
        visible: !root.page.justSaved
        colors: [KitPalette.brandBlue, KitPalette.brandViolet]
    }

    Rectangle {
        anchors.fill: parent
        radius: height / 2
        visible: root.page.justSaved
        color: KitPalette.success
    }

    Row {
        anchors.centerIn: parent
        spacing: 10

        KitBusyIndicator {
            anchors.verticalCenter: parent.verticalCenter
            width: 20
            height: 20
            visible: root.page.saving
            running: root.page.saving
            color: KitPalette.onBrand
        }

        Text {
            anchors.verticalCenter: parent.verticalCenter
            visible: !root.page.saving
            text: root.page.justSaved ? Glyphs.check : Glyphs.save
            textFormat: Text.PlainText
            font.family: Glyphs.family
            font.pixelSize: 18
            color: KitPalette.onBrand
        }

        Text {
            id: label

            anchors.verticalCenter: parent.verticalCenter
            text: root.page.justSaved ? L10n.t.btSaved : root.page.saving ? L10n.t.recSaving : L10n.t.pipSalveazaModificarile
            textFormat: Text.PlainText
            font.pixelSize: 16
            font.weight: Font.DemiBold
            color: KitPalette.onBrand
        }
    }
}
