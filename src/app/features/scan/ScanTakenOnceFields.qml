pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import Zivazivu.Features.Scan
import Zivazivu.Features.Symptoms
import Zivazivu.L10n
import Zivazivu.Theme
import Zivazivu.Widgets

// A product taken just once: when, and perhaps for a recent or a new symptom.
Column {
    id: root

    required property ScanReviewPageState review
    required property int row
    required property var product
    readonly property bool once: root.product.takenOnce ?? false
    readonly property bool forSymptom: root.product.forSymptom ?? false

    spacing: 4

    KitSwitch {
        objectName: "scan-taken-once"
        width: parent.width
        text: L10n.t.srpLuatOSinguraData
        checked: root.once
        onToggled: root.review.setTakenOnce(root.row, checked)
    }

    // It tells what the switch keeps the product as, which a schedule opened
    // below would contradict.
    Text {
        objectName: "scan-taken-once-note"
        width: parent.width
        visible: root.once || !(root.product.scheduleOpen ?? false)
        text: L10n.t.srpRamaneInCasaFaraProgram
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        color: MTokens.textSecondary
        font: MText.adjust(MText.body, 12.5, 400)
    }

    Item {
        width: parent.width
        height: 44
        visible: root.once

        // Anchored, so that right to left mirrors it as it mirrors the
        // button across from it.
        Text {
            objectName: "scan-when-label"
            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
            text: L10n.t.srpCand
            textFormat: Text.PlainText
            color: MTokens.textPrimary
            font: MText.body
        }

        Button {
            objectName: "scan-when"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            flat: true
            Accessible.name: L10n.t.srpCand + " " + (root.product.when ?? "")
            onClicked: datePicker.open({
                    first: new Date(Date.now() - 2592000000),
                    last: new Date(),
                    initial: root.product.takenAt ?? new Date()
                })

            contentItem: Row {
                spacing: 6

                Text {
                    textFormat: Text.PlainText
                    text: Glyphs.clock
                    font.family: Glyphs.family
                    font.pixelSize: 15
                    color: MTokens.accent
                }

                Text {
                    text: root.product.when ?? ""
                    textFormat: Text.PlainText
                    color: MTokens.accent
                    font: MText.adjust(MText.body, 14, 600)
                }
            }
        }
    }

    KitSwitch {
        width: parent.width
        visible: root.once
        text: L10n.t.srpPentruUnSimptom
        checked: root.forSymptom
        onToggled: root.review.setForSymptom(root.row, checked)
    }

    Flow {
        width: parent.width
        visible: root.once && root.forSymptom
        spacing: 6

        Repeater {
            model: root.product.symptoms ?? []

            ChoicePill {
                required property var modelData

                text: modelData.label
                selected: modelData.chosen
                onClicked: root.review.chooseSymptom(root.row, modelData.id)
            }
        }

        ChoicePill {
            text: L10n.t.srpSimptomNou
            glyph: (root.product.newSymptom ?? false) ? "" : Glyphs.plus
            selected: root.product.newSymptom ?? false
            onClicked: root.review.chooseNewSymptom(root.row)
        }
    }

    Column {
        width: parent.width
        visible: root.once && root.forSymptom && (root.product.newSymptom ?? false)
        spacing: 6

        KitTextField {
            width: parent.width
            text: root.product.newSymptomName ?? ""
            placeholderText: L10n.t.srpExDurereDeCap
            inputMethodHints: Qt.ImhNoPredictiveText
            onTextEdited: root.review.setText(root.row, "newSymptomName", text)
        }

        Text {
            text: L10n.t.isIntensitate
            textFormat: Text.PlainText
            color: MTokens.textSecondary
            font: MText.body
        }

        IntensitySlider {
            width: parent.width
            value: (root.product.severity ?? 0) > 0 ? root.product.severity : undefined
            onPicked: step => root.review.setSeverity(root.row, step)
        }
    }

    OnDemandPopup {
        id: datePicker

        parentItem: root
        popup: KitDatePicker {
            title: L10n.t.srpCand
            onChosen: date => timePicker.open({
                    day: date,
                    hour: (root.product.takenAt ?? new Date()).getHours(),
                    minute: (root.product.takenAt ?? new Date()).getMinutes()
                })
        }
    }

    OnDemandPopup {
        id: timePicker

        parentItem: root
        popup: KitTimePicker {
            property var day: new Date()

            onChosen: (hour, minute) => root.review.setTakenAt(root.row, day.getFullYear(), day.getMonth() + 1, day.getDate(), hour, minute)
        }
    }
}
