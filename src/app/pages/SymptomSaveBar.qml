import QtQuick
import QtQuick.Controls
import Zivazivu.Features.Symptoms
import Zivazivu.L10n
import Zivazivu.Pages
import Zivazivu.Theme
import Zivazivu.Widgets

// The full-width save bar of the symptom form: it counts the uploads while
// saving, and after a failed save tells why under it.
Column {
    id: root

    required property SymptomsPageState form
    property color accent: SeverityPalette.color(undefined)

    spacing: 8

    PressScale {
        objectName: "saveSymptom"
        width: root.width
        height: 56
        focusRadius: 28
        interactive: root.form.canSave
        opacity: root.form.canSave || root.form.saving ? 1 : 0.45
        Accessible.role: Accessible.Button
        Accessible.name: label.text
        onTapped: root.form.save()
        Behavior on opacity { NumberAnimation { duration: 180 } }

        Rectangle {
            id: bar

            width: root.width
            height: 56
            radius: 28
            color: root.accent

            SoftShadow {
                radius: 28
                color: MTokens.at(root.accent, 0.35)
                offsetY: 8
                blur: 18
            }

            Row {
                anchors.centerIn: parent
                spacing: 10

                KitBusyIndicator {
                    visible: root.form.saving
                    running: visible
                    width: 18
                    height: 18
                    anchors.verticalCenter: parent.verticalCenter
                    color: SeverityPalette.onAccent
                }

                Text {
                    visible: !root.form.saving
                    anchors.verticalCenter: parent.verticalCenter
                    text: Glyphs.check
                    textFormat: Text.PlainText
                    color: SeverityPalette.onAccent
                    font.family: Glyphs.family
                    font.pixelSize: 18
                }

                Text {
                    id: label

                    anchors.verticalCenter: parent.verticalCenter
                    text: root.form.uploadingIndex >= 0 ? L10n.t.spSeUrcaPozaP1P2(String(root.form.uploadingIndex + 1), String(root.form.photos.count)) : root.form.saving ? L10n.t.recSaving : L10n.t.spSalveazaSimptomul
                    textFormat: Text.PlainText
                    color: SeverityPalette.onAccent
                    font: MText.adjust(MText.body, 16, 700)
                }
            }
        }
    }

    Text {
        objectName: "saveError"
        visible: root.form.saveError !== ""
        width: root.width
        text: L10n.t.spNuSASalvatSaveerror2(root.form.saveError)
        textFormat: Text.PlainText
        wrapMode: Text.WordWrap
        color: SeverityPalette.danger
        font: MText.adjust(MText.body, 12, 400)
    }
}
