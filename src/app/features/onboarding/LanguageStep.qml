import QtQuick
import Zivazivu.Features.Onboarding
import Zivazivu.Theme
import Zivazivu.Widgets
import Zivazivu.L10n

// The language, country and nationality step of the onboarding flow.
OnboardingScaffold {
    id: root

    readonly property LanguageStepState stepState: LanguageStepState {
        onDone: root.done()
    }

    signal done

    objectName: "languageStep"
    title: L10n.t.obLangTitle
    subtitle: L10n.t.obLangSubtitle
    primaryLabel: L10n.t.continue
    hasPrimaryAction: root.stepState.canContinue
    busy: root.stepState.saving
    backLabel: L10n.t.commonBack
    onPrimaryTriggered: root.stepState.continueStep()

    Column {
        width: parent.width
        spacing: 18

        Column {
            width: parent.width
            spacing: 6

            OnboardingFieldLabel {
                text: L10n.t.obLanguage
            }

            OnboardingPickerField {
                objectName: "languagePicker"
                width: parent.width
                leading: Glyphs.languages
                leadingFamily: Glyphs.family
                leadingColor: MTokens.textTertiary
                value: root.stepState.languageName
                detail: root.stepState.languageDetail
                accessibleLabel: L10n.t.obLanguage
                onTapped: {
                    if (root.stepState.loaded)
                        languagePicker.open();
                }
            }
        }

        Column {
            width: parent.width
            spacing: 6

            OnboardingFieldLabel {
                text: L10n.t.obCountry
            }

            OnboardingPickerField {
                objectName: "countryPicker"
                width: parent.width
                leading: root.stepState.countryFlag
                value: root.stepState.countryName
                accessibleLabel: L10n.t.obCountry
                onTapped: {
                    if (root.stepState.loaded)
                        countryPicker.open();
                }
            }
        }

        Column {
            width: parent.width
            spacing: 6

            OnboardingFieldLabel {
                text: L10n.t.obNationality
            }

            OnboardingPickerField {
                objectName: "nationalityPicker"
                width: parent.width
                leading: root.stepState.nationalityFlag
                value: root.stepState.nationalityName
                accessibleLabel: L10n.t.obNationality
                onTapped: {
                    if (root.stepState.loaded)
                        nationalityPicker.open();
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

    SearchSheet {
        id: languagePicker

        sheetModel: root.stepState.languageSheet
        title: L10n.t.obLanguage
        hint: L10n.t.obSearchLanguage
        onChosen: value => root.stepState.chooseLanguage(value)
    }

    SearchSheet {
        id: countryPicker

        sheetModel: root.stepState.countrySheet
        title: L10n.t.obCountry
        hint: L10n.t.obSearchCountry
        onChosen: value => root.stepState.chooseCountry(value)
    }

    SearchSheet {
        id: nationalityPicker

        sheetModel: root.stepState.nationalitySheet
        title: L10n.t.obNationality
        hint: L10n.t.obSearchCountry
        onChosen: value => root.stepState.chooseNationality(value)
    }
}
