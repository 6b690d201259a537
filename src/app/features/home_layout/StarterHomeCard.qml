import QtQuick
import Zivazivu.L10n
import Zivazivu.Features.HomeLayout
import Zivazivu.Theme
import Zivazivu.Widgets

// The invitation to a first entry of one kind.
PressScale {
    id: root

    required property string entryId

    signal open

    readonly property var copy: ({
            "start_symptom": [L10n.t.fcNoteazaUnSimptom, L10n.t.fcPrimulPasCumTeSimti, Glyphs.bandage],
            "start_medication": [L10n.t.fcAdaugaUnMedicament, L10n.t.fcScaneazaOCutieSauScrie, Glyphs.pill],
            "start_device": [L10n.t.fcConecteazaCeasul, L10n.t.fcPasiSomnSiPulsDirect, Glyphs.watch],
            "start_document": [L10n.t.fcIncarcaOAnaliza, L10n.t.fcOPozaCuBuletinulDe, Glyphs.fileText],
            "start_condition": [L10n.t.fcDeschideUnDosar, L10n.t.fcOBoalaOSarcinaSau, Glyphs.folderHeart],
            "start_vitals": [L10n.t.fcMasoaraTensiunea, L10n.t.fcTensiunePulsGlicemieInCateva, Glyphs.heartPulse]
        })[root.entryId] ?? ["", "", ""]

    implicitHeight: 76
    focusRadius: 20
    Accessible.role: Accessible.Button
    Accessible.name: root.copy[0]
    onTapped: root.open()

    Rectangle {
        anchors.fill: parent
        radius: 20
        color: MTokens.surface
        border.width: 1
        border.color: MTokens.hairline
    }

    Row {
        anchors.fill: parent
        anchors.leftMargin: 16
        anchors.rightMargin: 16
        spacing: 12

        // The badge: the add picture over a soft cyan glow.
        Item {
            anchors.verticalCenter: parent.verticalCenter
            width: 46
            height: 46

            SoftGlow {
                anchors.centerIn: parent
                diameter: 70
                tint: HomePalette.treatmentAccent
                strength: 0.35
            }

            KitPicture {
                name: "focus/add"
                size: 46
            }
        }

        Column {
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - 116

            Text {
                width: parent.width
                text: root.copy[0]
                textFormat: Text.PlainText
                elide: Text.ElideRight
                font: MText.adjust(MText.body, 15, 600)
                color: MTokens.textPrimary
            }

            Text {
                width: parent.width
                text: root.copy[1]
                textFormat: Text.PlainText
                elide: Text.ElideRight
                font: MText.adjust(MText.small, 12, 400)
                color: MTokens.textSecondary
            }
        }

        Text {
            objectName: "starterIcon"
            anchors.verticalCenter: parent.verticalCenter
            width: 18
            text: root.copy[2]
            textFormat: Text.PlainText
            font.family: Glyphs.family
            font.pixelSize: 18
            color: MTokens.textTertiary
        }

        Text {
            textFormat: Text.PlainText
            anchors.verticalCenter: parent.verticalCenter
            text: Glyphs.chevronRight
            font.family: Glyphs.family
            font.pixelSize: 16
            color: MTokens.textTertiary
        }
    }
}
