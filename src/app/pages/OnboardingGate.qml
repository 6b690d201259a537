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

        OnboardingFlow {
            serverPreferences: gate.serverPreferences
        }
    }

    Component {
        id: termsPage

        TermsAcceptancePage {}
    }
}
