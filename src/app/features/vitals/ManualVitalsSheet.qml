import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zivazivu.Features.Vitals
import Zivazivu.L10n
import Zivazivu.Theme
import Zivazivu.Widgets

// The bottom sheet of one hand-typed set of vital signs. `saved` follows a
// stored reading; a dismissal reports nothing.
Popup {
    id: root

    signal saved

    parent: Overlay.overlay
    width: Math.min(560, parent ? parent.width : 560)
    height: Math.min(content.implicitHeight + 36, parent ? parent.height : 600)
    x: parent ? (parent.width - width) / 2 : 0
    y: parent ? parent.height - height : 0
    modal: true
    focus: true
    padding: 20
    topPadding: 16
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    onOpened: systolic.forceActiveFocus()

    // Rounded at the top only: the lower corners are covered.
    background: Rectangle {
        color: MTokens.surface
        radius: 24

        Rectangle {
            anchors.bottom: parent.bottom
            width: parent.width
            height: 24
            color: MTokens.surface
        }
    }

    function save(): void {
        sheet.save(systolic.text, diastolic.text, pulse.text, spo2.text, temperature.text, glucose.text);
    }

    ManualVitalsSheetState {
        id: sheet

        onSaved: {
            root.close();
            root.saved();
        }
    }

    Flickable {
        anchors.fill: parent
        contentHeight: content.implicitHeight
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        ColumnLayout {
            id: content

            width: parent.width
            spacing: 12

            Text {
                text: L10n.t.hdNewMeasurement
                textFormat: Text.PlainText
                color: MTokens.textPrimary
                font: MText.adjust(MText.body, 16, 600)
            }

            GridLayout {
                Layout.fillWidth: true
                columns: 2
                rowSpacing: 12
                columnSpacing: 12

                VitalsField {
                    id: systolic

                    label: L10n.t.vsSistolica
                    unit: "mmHg"
                    icon: Glyphs.heart
                    onSubmitted: root.save()
                }

                VitalsField {
                    id: diastolic

                    label: L10n.t.vsDiastolica
                    unit: "mmHg"
                    icon: Glyphs.heart
                    onSubmitted: root.save()
                }

                VitalsField {
                    id: pulse

                    label: L10n.t.hdHeartRate
                    unit: "bpm"
                    icon: "\ue36e"
                    onSubmitted: root.save()
                }

                VitalsField {
                    id: spo2

                    label: sheet.oxygenLabel
                    unit: "%"
                    icon: "\ue1b0"
                    onSubmitted: root.save()
                }

                VitalsField {
                    id: temperature

                    label: L10n.t.hdTemperature
                    unit: "°C"
                    icon: "\ue186"
                    onSubmitted: root.save()
                }

                VitalsField {
                    id: glucose

                    label: L10n.t.hdGlucose
                    unit: "mg/dL"
                    icon: Glyphs.droplet
                    onSubmitted: root.save()
                }
            }

            Text {
                Layout.fillWidth: true
                visible: sheet.error !== ""
                text: sheet.error
                textFormat: Text.PlainText
                wrapMode: Text.WordWrap
                color: VitalsColors.danger
                font: MText.adjust(MText.small, 12, 400)
            }

            AppButton {
                Layout.fillWidth: true
                implicitHeight: 50
                highlighted: true
                enabled: !sheet.saving
                text: sheet.saving ? L10n.t.recSaving : L10n.t.commonSave
                onClicked: root.save()
            }
        }
    }
}
