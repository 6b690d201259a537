import QtQuick
import Zivazivu.Features.Conditions
import Zivazivu.Features.MedicalHistory
import Zivazivu.Features.Pregnancy
import Zivazivu.L10n
import Zivazivu.Theme
import Zivazivu.Widgets

// Where a pregnancy without dates is counted from: the last period or the
// due date, the day on the kit's date wheel, the progress it gives, and its
// save.
Column {
    id: root

    property var colors: []
    property bool saving: false

    signal save(bool fromDue, date day)

    readonly property color accent: root.colors.length > 0 ? root.colors[root.colors.length - 1] : MTokens.accent

    spacing: 14

    PregnancyStartState {
        id: start
    }

    KitDatePicker {
        id: wheel

        title: start.fromDue ? L10n.t.pgStartDue : L10n.t.pgStartLmp
        doneLabel: L10n.t.obDoneLabel
        first: start.earliestDay
        last: start.latestDay
        initial: start.pickedDay
        onChosen: day => start.pick(day)
    }

    MCard {
        width: parent.width

        Column {
            width: parent.width
            spacing: 12

            Text {
                width: parent.width
                text: L10n.t.pgStartTitle
                textFormat: Text.PlainText
                wrapMode: Text.WordWrap
                color: MTokens.textPrimary
                font: MText.adjust(MText.body, 14, 600)
            }

            Text {
                width: parent.width
                text: start.fromDue ? L10n.t.pgStartHintDue : L10n.t.pgStartHintLmp
                textFormat: Text.PlainText
                wrapMode: Text.WordWrap
                lineHeight: 1.35
                color: MTokens.textSecondary
                font: MText.adjust(MText.body, 13.5, 400)
            }

            Row {
                id: segments

                width: parent.width
                spacing: 8

                StartSegment {
                    width: (segments.width - segments.spacing) / 2
                    label: L10n.t.pgStartLmp
                    selected: !start.fromDue
                    color: root.accent
                    onTapped: start.fromDue = false
                }

                StartSegment {
                    width: (segments.width - segments.spacing) / 2
                    label: L10n.t.pgStartDue
                    selected: start.fromDue
                    color: root.accent
                    onTapped: start.fromDue = true
                }
            }

            AppButton {
                width: parent.width
                objectName: "startDate"
                text: start.pickedText
                onClicked: wheel.open()
            }
        }
    }

    Item {
        width: parent.width
        height: start.preview ? preview.implicitHeight + 36 : 0
        clip: true

        Behavior on height {
            NumberAnimation {
                duration: 220
                easing.type: Easing.OutCubic
            }
        }

        SoftShadow {
            anchors.fill: parent
            radius: 22
            blur: 16
            offsetY: 6
            color: MTokens.at(root.accent, 0.3)
            visible: start.preview !== undefined && start.preview !== null
        }

        GradientFill {
            anchors.fill: parent
            radius: 22
            colors: root.colors
            startX: 0
            startY: 0
            endX: 1
            endY: 1
        }

        PregnancyHero {
            id: preview

            x: 18
            y: 18
            info: start.preview ?? ({progress: 0, weekNumber: 0, weekWord: "", weekDay: "", trimester: "", due: "", dueOn: "", trimesterNumber: 0})
            color: KitPalette.onBrand
        }
    }

    RecordPrimaryButton {
        width: parent.width
        expand: true
        label: L10n.t.commonSave
        actionable: !root.saving
        busy: root.saving
        onClicked: root.save(start.fromDue, start.pickedDay)
    }
}
