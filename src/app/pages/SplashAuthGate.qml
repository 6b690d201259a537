import QtQuick
import Zivazivu.Pages
import Zivazivu.Features.Family

// The first real view: the splash while the session is checked, the login
// page without a user, the onboarding gate with a valid one. The focus the
// window gives it goes on to the view it shows.
FocusScope {
    id: root

    readonly property bool entered: gate.phase === SplashAuthGateState.Entered

    SplashAuthGateState {
        id: gate
    }

    // While a restored user's session is checked, the screens that follow
    // it are compiled in the background, to be made as soon as it ends.
    property list<Component> ahead

    Component.onCompleted: {
        if (gate.phase !== SplashAuthGateState.Checking)
            return;
        for (const url of ["qrc:/Zivazivu/Pages/OnboardingGate.qml", "qrc:/Zivazivu/Features/Family/FamilyGate.qml"])
            root.ahead.push(Qt.createComponent(url, Component.Asynchronous, root));
    }

    Loader {
        anchors.fill: parent
        focus: true
        sourceComponent: {
            switch (gate.phase) {
            case SplashAuthGateState.SignedOut:
                return loginPage;
            case SplashAuthGateState.Entered:
                return onboardingGate;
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
        id: loginPage

        LoginPage {}
    }

    // By address: the screens after the session check are not compiled
    // with the splash and the login page.
    Component {
        id: onboardingGate

        Loader {
            source: "qrc:/Zivazivu/Pages/OnboardingGate.qml"
        }
    }
}
