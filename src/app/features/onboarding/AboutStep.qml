import QtQuick
import Zivazivu.Features.Onboarding
import Zivazivu.Features.Profile
import Zivazivu.Theme
import Zivazivu.Widgets
import Zivazivu.L10n

// The about step of the onboarding flow: date of birth and sex.
OnboardingScaffold {
    id: root

    // What the profile already holds, chosen from the start.
    property string initialSex: ""
    property date initialBirthDate

    readonly property AboutStepState stepState: AboutStepState {
        onDone: root.done()
    }

    signal done

    Component.onCompleted: {
        if (root.initialSex !== "")
            root.stepState.sex = root.initialSex;
        if (!isNaN(root.initialBirthDate.getTime()))
            root.stepState.chooseBirthDate(root.initialBirthDate);
    }

    objectName: "aboutStep"
    title: L10n.t.obAboutTitle
    subtitle: L10n.t.obAboutSubtitle
    primaryLabel: L10n.t.continue
    hasPrimaryAction: root.stepState.ready && !root.stepState.saving
    busy: root.stepState.saving
    backLabel: L10n.t.commonBack
    onPrimaryTriggered: root.stepState.continueStep()

    Column {
        width: parent.width
        spacing: 6

        OnboardingFieldLabel {
            text: L10n.t.obBirthDate
        }

        OnboardingPickerField {
            objectName: "birthDatePicker"
            width: parent.width
            leading: Glyphs.cake
            leadingFamily: Glyphs.family
            leadingColor: MTokens.accent
            value: root.stepState.birthDateText !== "" ? root.stepState.birthDateText : L10n.t.obBirthDatePick
            accessibleLabel: L10n.t.obBirthDate
            onTapped: wheel.open()
        }

        Item {
            width: 1
            height: 16
        }

        OnboardingFieldLabel {
            text: L10n.t.obSex
        }

        GenderChips {
            objectName: "sexChips"
            width: parent.width
            value: root.stepState.sex
            labels: [L10n.t.obSexFemale, L10n.t.obSexMale, L10n.t.obSexUnspecified]
            onChosen: value => root.stepState.sex = value
        }

        Text {
            visible: root.stepState.error !== ""
            topPadding: 6
            width: parent.width
            text: root.stepState.error
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
            color: KitPalette.danger
            font.pixelSize: 13
        }
    }

    KitDatePicker {
        id: wheel

        title: L10n.t.obBirthDate
        doneLabel: L10n.t.obDoneLabel
        first: root.stepState.earliest
        last: root.stepState.latest
        initial: root.stepState.wheelStart
        onChosen: date => root.stepState.chooseBirthDate(date)
    }
}
