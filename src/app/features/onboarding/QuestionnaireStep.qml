import QtQuick
import Zivazivu.Features.Onboarding
import QtQuick.Controls
import Zivazivu.Theme
import Zivazivu.Widgets
import Zivazivu.L10n

// The health questionnaire of the onboarding flow: goals, conditions or a
// pregnancy, allergies, medications and a wearable, each page skippable. Its
// back control turns the pages back; on the first page it is the flow's.
Item {
    id: root

    readonly property QuestionnaireStepState stepState: QuestionnaireStepState {
        onDone: root.done()
    }

    // The flow's back action exists (from the first page).
    property bool hasBackAction: false
    property string backLabel: ""

    signal done
    signal backTriggered

    readonly property int page: root.stepState.page
    // The progress line: the pages up to the current one are filled.
    readonly property list<bool> segments: Array.from({ length: 5 }, (_, segment) => segment <= root.page)
    readonly property var titles: [L10n.t.hqGoalsTitle, root.stepState.pregnancyAllowed ? L10n.t.hqConditionsTitle : L10n.t.hqConditionsTitleNoPregnancy, L10n.t.hqAllergiesTitle, L10n.t.hqMedsTitle, L10n.t.hqDeviceTitle]
    readonly property var subtitles: [L10n.t.hqGoalsSubtitle, L10n.t.hqConditionsSubtitle, L10n.t.hqAllergiesSubtitle, L10n.t.hqMedsSubtitle, L10n.t.hqDeviceSubtitle]

    objectName: "questionnaireStep"

    OnboardingScaffold {
        anchors.fill: parent
        title: root.titles[root.page]
        subtitle: root.subtitles[root.page]
        primaryLabel: root.page === 4 ? L10n.t.hqDone : L10n.t.continue
        hasPrimaryAction: root.stepState.answered && !root.stepState.saving
        busy: root.stepState.saving
        secondaryLabel: L10n.t.btSkip
        hasBackAction: root.page > 0 || root.hasBackAction
        backLabel: root.backLabel
        onPrimaryTriggered: root.stepState.next(true)
        onSecondaryTriggered: root.stepState.next(false)
        onBackTriggered: {
            if (!root.stepState.back())
                root.backTriggered();
        }

        Column {
            width: parent.width
            spacing: 14

            Row {
                width: parent.width
                spacing: 10

                Row {
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width - progressText.width - 10
                    spacing: 4

                    Repeater {
                        model: root.segments

                        delegate: Rectangle {
                            required property bool modelData

                            width: (parent.width - 16) / 5
                            height: 4
                            radius: 2
                            color: modelData ? MTokens.accent : MTokens.hairline

                            Behavior on color {
                                ColorAnimation { duration: 250 }
                            }
                        }
                    }
                }

                Text {
                    id: progressText

                    text: L10n.t.hqProgress(root.page + 1, 5)
                    textFormat: Text.PlainText
                    color: MTokens.textTertiary
                    font.pixelSize: 12
                }
            }

            Column {
                visible: root.page === 0
                width: parent.width
                spacing: 8

                Repeater {
                    model: root.stepState.goalRows

                    delegate: QuestionnaireOptionRow {
                        required property var model

                        width: parent.width
                        icon: model.icon
                        label: model.label
                        selected: model.selected
                        onTapped: model.selected = true
                    }
                }
            }

            Column {
                visible: root.page === 1
                width: parent.width
                spacing: 10

                QuestionnaireOptionRow {
                    width: parent.width
                    icon: Glyphs.ban
                    label: L10n.t.hqNoConditions
                    selected: root.stepState.noConditions
                    onTapped: root.stepState.toggleNoConditions()
                }

                Flow {
                    width: parent.width
                    spacing: 8

                    Repeater {
                        model: root.stepState.conditionChips

                        delegate: QuestionnaireChip {
                            required property var model

                            icon: model.icon
                            label: model.label
                            selected: model.selected
                            onTapped: model.selected = true
                        }
                    }
                }

                OnboardingFieldLabel {
                    visible: root.stepState.pregnancyChosen
                    text: L10n.t.hqDueDate
                }

                OnboardingPickerField {
                    visible: root.stepState.pregnancyChosen
                    width: parent.width
                    leading: Glyphs.calendar
                    leadingFamily: Glyphs.family
                    leadingColor: MTokens.accent
                    value: root.stepState.dueDateText !== "" ? root.stepState.dueDateText : L10n.t.hqDueDatePick
                    accessibleLabel: L10n.t.hqDueDate
                    onTapped: dueDateWheel.open()
                }

                OnboardingFieldLabel {
                    text: L10n.t.hqOther
                }

                OnboardingTextField {
                    width: parent.width
                    hint: L10n.t.hqOtherHint
                    text: root.stepState.otherCondition
                    onTextChanged: root.stepState.otherCondition = text
                }
            }

            Column {
                visible: root.page === 2
                width: parent.width
                spacing: 10

                QuestionnaireOptionRow {
                    width: parent.width
                    icon: Glyphs.ban
                    label: L10n.t.hqNoAllergies
                    selected: root.stepState.noAllergies
                    onTapped: root.stepState.toggleNoAllergies()
                }

                Flow {
                    width: parent.width
                    spacing: 8

                    Repeater {
                        model: root.stepState.allergyChips

                        delegate: QuestionnaireChip {
                            required property var model

                            icon: model.icon
                            label: model.label
                            selected: model.selected
                            onTapped: model.selected = true
                        }
                    }
                }

                OnboardingFieldLabel {
                    text: L10n.t.hqOther
                }

                OnboardingTextField {
                    width: parent.width
                    hint: L10n.t.hqOtherHint
                    text: root.stepState.otherAllergy
                    onTextChanged: root.stepState.otherAllergy = text
                }
            }

            Column {
                visible: root.page === 3
                width: parent.width
                spacing: 10

                QuestionnaireOptionRow {
                    width: parent.width
                    icon: Glyphs.ban
                    label: L10n.t.hqNoMeds
                    selected: root.stepState.noMedications
                    onTapped: root.stepState.toggleNoMedications()
                }

                Flow {
                    visible: root.stepState.hasMedications
                    width: parent.width
                    spacing: 8

                    Repeater {
                        model: root.stepState.medicationChips

                        delegate: QuestionnaireChip {
                            required property var model

                            icon: model.icon
                            label: model.label
                            selected: true
                            onTapped: model.selected = true
                        }
                    }
                }

                OnboardingFieldLabel {
                    text: L10n.t.hqMedName
                }

                OnboardingTextField {
                    width: parent.width
                    hint: L10n.t.hqMedNameHint
                    text: root.stepState.medicationName
                    onTextChanged: root.stepState.medicationName = text
                }

                OnboardingFieldLabel {
                    text: L10n.t.hqMedFrequency
                }

                Flow {
                    width: parent.width
                    spacing: 8

                    Repeater {
                        model: root.stepState.frequencyChips

                        delegate: QuestionnaireChip {
                            required property var model

                            icon: model.icon
                            label: model.label
                            selected: model.selected
                            onTapped: model.selected = true
                        }
                    }
                }

                AbstractButton {
                    id: addButton

                    width: parent.width
                    height: 48
                    enabled: root.stepState.medicationName.trim() !== ""
                    onClicked: root.stepState.addMedication()

                    background: Rectangle {
                        radius: 14
                        color: "transparent"
                        border.width: 1.5
                        border.color: addButton.enabled ? MTokens.accent : MTokens.hairline
                    }

                    contentItem: Item {
                        Row {
                            anchors.centerIn: parent
                            spacing: 6

                            Text {
                                text: Glyphs.plus
                                textFormat: Text.PlainText
                                font.family: Glyphs.family
                                font.pixelSize: 16
                                color: addButton.enabled ? MTokens.accent : MTokens.textTertiary
                            }

                            Text {
                                text: L10n.t.commonAdd
                                textFormat: Text.PlainText
                                font.pixelSize: 15
                                font.weight: Font.DemiBold
                                color: addButton.enabled ? MTokens.accent : MTokens.textTertiary
                            }
                        }
                    }
                }
            }

            Column {
                visible: root.page === 4
                width: parent.width
                spacing: 8

                Repeater {
                    model: root.stepState.deviceRows

                    delegate: QuestionnaireOptionRow {
                        required property var model

                        width: parent.width
                        icon: model.icon
                        label: model.label
                        selected: model.selected
                        onTapped: model.selected = true
                    }
                }
            }

            Text {
                visible: root.stepState.error !== ""
                width: parent.width
                text: root.stepState.error
                textFormat: Text.PlainText
                wrapMode: Text.WordWrap
                color: KitPalette.danger
                font.pixelSize: 13
            }
        }

        KitDatePicker {
            id: dueDateWheel

            title: L10n.t.hqDueDate
            doneLabel: L10n.t.obDoneLabel
            first: root.stepState.dueDateFirst
            last: root.stepState.dueDateLast
            initial: root.stepState.dueDateStart
            onChosen: date => root.stepState.chooseDueDate(date)
        }
    }
}
