import QtQuick
import Zivazivu.Pages

// What "/home" shows: the terms, the onboarding flow or the family gate.
Item {
    id: root

    OnboardingGateState {
        id: gate
    }

    // Each screen by address: the onboarding flow and the terms stay out of
    // a returning user's way to the person chooser. The application compiles
    // them in the background.
    Loader {
        id: shown

        anchors.fill: parent
        source: {
            switch (gate.destination) {
            case OnboardingGateState.FamilyGate:
                return "qrc:/Zivazivu/Features/Family/FamilyGate.qml";
            case OnboardingGateState.OnboardingFlow:
                return "qrc:/Zivazivu/Features/Onboarding/OnboardingFlow.qml";
            case OnboardingGateState.Terms:
                return "qrc:/Zivazivu/Pages/TermsAcceptancePage.qml";
            default:
                return "qrc:/Zivazivu/Features/Family/BrandedSplash.qml";
            }
        }
    }

    // The flow plans from what the gate read.
    Binding {
        target: shown.item
        property: "serverPreferences"
        value: gate.serverPreferences
        when: shown.item !== null && shown.item.objectName === "onboardingFlow"
    }
}
