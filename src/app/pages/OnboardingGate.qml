import QtQuick
import Zivazivu.Pages
import Zivazivu.Features.Family
import Zivazivu.Features.Onboarding

// What "/home" shows: the terms, the onboarding flow or the family gate.
Item {
    id: root

    OnboardingGateState {
        id: gate
    }

    Loader {
        id: shown

        anchors.fill: parent
        sourceComponent: {
            switch (gate.destination) {
            case OnboardingGateState.FamilyGate:
                return familyGate;
            case OnboardingGateState.OnboardingFlow:
                return onboardingFlow;
            case OnboardingGateState.Terms:
                return termsPage;
            default:
                return splash;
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

    Component {
        id: splash

        BrandedSplash {}
    }

    Component {
        id: familyGate

        FamilyGate {}
    }

    Component {
        id: onboardingFlow

        OnboardingFlow {}
    }

    Component {
        id: termsPage

        TermsAcceptancePage {}
    }
}
