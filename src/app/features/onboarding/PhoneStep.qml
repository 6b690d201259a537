import QtQuick
import Zivazivu.Features.Onboarding
import Zivazivu.Theme
import Zivazivu.Widgets
import Zivazivu.L10n

// The phone step of the onboarding flow: country with its dial code and
// the national number; it can be put off.
OnboardingScaffold {
    id: root

    readonly property PhoneStepState stepState: PhoneStepState {
        initialCountry: root.initialCountry
        onDone: root.done()
    }

    property string initialCountry: ""

    signal done
    signal skip

    objectName: "phoneStep"
    title: L10n.t.obPhoneTitle
    subtitle: L10n.t.obPhoneSubtitle
    primaryLabel: L10n.t.continue
    hasPrimaryAction: root.stepState.canContinue
    busy: root.stepState.saving
    secondaryLabel: L10n.t.obLater
    backLabel: L10n.t.commonBack
    onPrimaryTriggered: root.stepState.continueStep()
    onSecondaryTriggered: {
        if (!root.stepState.saving)
            root.skip();
    }

    Row {
        width: parent.width
        spacing: 10

        PressScale {
            id: countryButton

            objectName: "dialCodeButton"
            width: countryRow.implicitWidth + 28
            height: 56
            Accessible.role: Accessible.Button
            Accessible.name: L10n.t.obCountry
            Accessible.description: root.stepState.dialText
            onTapped: countryPicker.open()

            Rectangle {
                width: countryButton.width
                height: countryButton.height
                radius: 16
                color: MTokens.surfaceMuted

                Row {
                    id: countryRow

                    anchors.centerIn: parent
                    spacing: 6

                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        text: root.stepState.flag
                        textFormat: Text.PlainText
                        font.pixelSize: 22
                    }

                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        text: root.stepState.dialText
                        textFormat: Text.PlainText
                        color: MTokens.textPrimary
                        font.pixelSize: 17
                        font.weight: Font.Medium
                    }

                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        text: Glyphs.chevronDown
                        textFormat: Text.PlainText
                        font.family: Glyphs.family
                        font.pixelSize: 14
                        color: MTokens.textTertiary
                    }
                }
            }
        }

        OnboardingTextField {
            id: number

            objectName: "phoneNumber"
            width: parent.width - countryButton.width - parent.spacing
            hint: L10n.t.obPhoneHint
            error: root.stepState.error
            field.inputMethodHints: Qt.ImhDialableCharactersOnly
            field.maximumLength: 20
            field.font.letterSpacing: 0.4
            field.validator: RegularExpressionValidator {
                regularExpression: /[0-9 ().+-]*/
            }
            onTextChanged: root.stepState.number = number.text
            onSubmitted: {
                if (root.stepState.canContinue)
                    root.stepState.continueStep();
            }
        }
    }

    SearchSheet {
        id: countryPicker

        sheetModel: root.stepState.countrySheet
        title: L10n.t.obCountry
        hint: L10n.t.obSearchCountry
        onChosen: value => root.stepState.chooseCountry(value)
    }
}
