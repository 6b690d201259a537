import QtQuick
import QtQuick.Controls
import Zivazivu.Features.Symptoms
import Zivazivu.L10n
import Zivazivu.Pages
import Zivazivu.Theme
import Zivazivu.Widgets

// The top of the symptom form, in the intensity's colour: the name, the
// intensity as a number with its words, and the slider.
Rectangle {
    id: root

    required property SymptomsPageState form
    property color accent: SeverityPalette.color(undefined)

    readonly property bool chosen: root.form.intensity !== undefined

    implicitHeight: body.implicitHeight + 44
    radius: 24
    color: root.accent

    Column {
        id: body

        x: Math.max(22, (root.width - 720) / 2)
        y: 22
        width: Math.min(720, root.width - 44)
        spacing: 10

        Rectangle {
            width: parent.width
            height: 58
            radius: 18
            color: name.activeFocus ? MTokens.at(SeverityPalette.onAccent, 0.28) : MTokens.at(SeverityPalette.onAccent, 0.18)
            border.width: name.activeFocus ? 1.5 : 1
            border.color: name.activeFocus ? MTokens.at(SeverityPalette.onAccent, 0.9) : MTokens.at(SeverityPalette.onAccent, 0.45)
            Behavior on color { ColorAnimation { duration: 180 } }

            Text {
                id: pencil

                anchors.left: parent.left
                anchors.leftMargin: 16
                anchors.verticalCenter: parent.verticalCenter
                text: Glyphs.pencil
                textFormat: Text.PlainText
                color: MTokens.at(SeverityPalette.onAccent, 0.72)
                font.family: Glyphs.family
                font.pixelSize: 20
            }

            TextField {
                id: name

                objectName: "symptomName"
                anchors.left: pencil.right
                anchors.leftMargin: 10
                anchors.right: parent.right
                anchors.rightMargin: 12
                anchors.verticalCenter: parent.verticalCenter
                focus: true
                enabled: !root.form.saving
                text: root.form.name
                onTextEdited: root.form.name = name.text
                placeholderText: L10n.t.spCeSimti
                placeholderTextColor: MTokens.at(SeverityPalette.onAccent, 0.6)
                color: SeverityPalette.onAccent
                font: MText.adjust(MText.body, 24, 700)
                background: null
                Accessible.name: L10n.t.spCeSimti
                onAccepted: nextItemInFocusChain(true).forceActiveFocus(Qt.TabFocusReason)
            }
        }

        Text {
            text: L10n.t.spExDurereDeCapAmeteala
            textFormat: Text.PlainText
            color: MTokens.at(SeverityPalette.onAccent, 0.72)
            font: MText.adjust(MText.body, 13, 400)
        }

        Row {
            spacing: 12

            Text {
                id: number

                objectName: "intensityNumber"
                text: root.chosen ? String(root.form.intensity) : "–"
                textFormat: Text.PlainText
                color: root.chosen ? SeverityPalette.onAccent : MTokens.at(SeverityPalette.onAccent, 0.72)
                font: MText.adjust(MText.body, 56, root.chosen ? 800 : 300)
            }

            Text {
                anchors.baseline: number.baseline
                text: SeverityPalette.label(root.form.intensity)
                textFormat: Text.PlainText
                color: SeverityPalette.onAccent
                font: MText.adjust(MText.body, 16, 600)
            }

            AppButton {
                objectName: "clearIntensity"
                anchors.bottom: number.bottom
                visible: root.chosen
                enabled: !root.form.saving
                flat: true
                tone: SeverityPalette.onAccent
                text: L10n.t.spStergeIntensitatea
                onClicked: root.form.intensity = undefined
            }
        }

        IntensitySlider {
            objectName: "intensitySlider"
            width: parent.width
            value: root.form.intensity
            interactive: !root.form.saving
            onPicked: step => root.form.intensity = step
        }

        // The scale runs from mild on the left to severe on the right in
        // either direction of the text: its ends' words keep to their ends.
        Item {
            width: parent.width
            height: ends.implicitHeight
            LayoutMirroring.enabled: false
            LayoutMirroring.childrenInherit: true

            Text {
                id: ends

                text: L10n.t.spAbiaSesizabil
                textFormat: Text.PlainText
                color: MTokens.at(SeverityPalette.onAccent, 0.72)
                font: MText.adjust(MText.body, 12, 400)
            }

            Text {
                objectName: "scaleEnd"
                anchors.right: parent.right
                text: L10n.t.sevInsuportabil
                textFormat: Text.PlainText
                color: MTokens.at(SeverityPalette.onAccent, 0.72)
                font: MText.adjust(MText.body, 12, 400)
            }
        }
    }
}
