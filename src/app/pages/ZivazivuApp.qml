import QtQuick
import Zivazivu.Pages
import QtQuick.Controls
import Zivazivu.Theme
import Zivazivu.State
import Zivazivu.Widgets
import Zivazivu.Features.Auth
import Zivazivu.Features.Family
import Zivazivu.Features.Shell
import Zivazivu.Integrations

// The root of the interface: theme, locale and script fonts around the
// root navigator with its named routes, and the application's notice.
Item {
    id: root

    ThemeProvider {
        id: theme
    }

    LocaleProvider {
        id: locale
    }

    ScriptFontLoader {
        localeTag: locale.tag
    }

    // Mirrored while the texts run right to left, from the window's content
    // down, so that popups in its overlay follow as well.
    Binding {
        target: root.Window.contentItem
        when: root.Window.contentItem !== null
        property: "LayoutMirroring.enabled"
        value: locale.rightToLeft
    }

    Binding {
        target: root.Window.contentItem
        when: root.Window.contentItem !== null
        property: "LayoutMirroring.childrenInherit"
        value: true
    }

    Binding {
        target: MTokens
        property: "dark"
        value: theme.dark
    }

    AppearanceSync {
        mode: theme.initialized ? theme.mode : ""
    }

    // A wheel over a popup opened above one of the sheets turns what it is
    // over.
    PopupWheelRelay {}

    // Escape on a sheet leaves the focus where the sheet was opened from.
    PopupFocusReturn {}

    WindowPalette {}

    // The entry gate is guarded while it shows a restored user's pages.
    SessionGuard {
        active: {
            const page = navigator.currentItem;
            if (page === null)
                return false;
            const gate = page as SplashAuthGate;
            return gate !== null ? gate.entered : RouteTable.isGuarded(page.objectName);
        }
    }

    // Until the saved theme mode is known no route is built.
    Rectangle {
        anchors.fill: parent
        visible: !theme.initialized
        color: KitPalette.plainGround

        KitBusyIndicator {
            anchors.centerIn: parent
            running: parent.visible
        }
    }

    Component {
        id: splashAuthGate

        SplashAuthGate {}
    }

    Component {
        id: loginPage

        LoginPage {}
    }

    // The screens after the first ones load by address: their modules stay
    // out of the first frame, and are compiled in the background once the
    // first route is on screen.
    readonly property string registerScreen: "qrc:/Zivazivu/Features/Auth/RegisterScreen.qml"
    readonly property string onboardingGate: "qrc:/Zivazivu/Pages/OnboardingGate.qml"
    readonly property string familySwitchPage: "qrc:/Zivazivu/Features/Family/FamilySwitchPage.qml"
    readonly property string desktopWrapper: "qrc:/Zivazivu/Features/Shell/DesktopWrapper.qml"
    readonly property string placeholderPage: "qrc:/Zivazivu/Pages/RoutePlaceholderPage.qml"
    property list<Component> warmed

    function warmLaterScreens(): void {
        const familyShell = "qrc:/Zivazivu/Features/Family/FamilyShell.qml";
        const afterGate = ["qrc:/Zivazivu/Features/Family/FamilyGate.qml", "qrc:/Zivazivu/Features/Onboarding/OnboardingFlow.qml", "qrc:/Zivazivu/Pages/TermsAcceptancePage.qml"];
        for (const url of [root.onboardingGate, ...afterGate, familyShell, root.desktopWrapper, root.familySwitchPage, root.registerScreen, root.placeholderPage])
            root.warmed.push(Qt.createComponent(url, Component.Asynchronous, root));
    }

    Connections {
        target: root.Window.window
        enabled: root.warmed.length === 0 && navigator.depth > 0

        function onFrameSwapped() {
            root.warmLaterScreens();
        }
    }

    function pageFor(route: string): var {
        switch (RouteTable.screenOf(route)) {
        case RouteTable.Splash:
            return splashAuthGate;
        case RouteTable.Login:
            return loginPage;
        case RouteTable.Register:
            return registerScreen;
        case RouteTable.Home:
            return onboardingGate;
        case RouteTable.Family:
            return familySwitchPage;
        case RouteTable.Shell:
            return desktopWrapper;
        default:
            return placeholderPage;
        }
    }

    function open(route: string, how: string): void {
        const shellRoute = RouteTable.shellRouteOf(route);
        const properties = { "objectName": route };
        if (RouteTable.screenOf(route) === RouteTable.Shell || RouteTable.screenOf(route) === RouteTable.Unknown)
            properties.route = shellRoute !== "" ? shellRoute : route;
        if (how === "replace")
            navigator.replace(navigator.currentItem, root.pageFor(route), properties);
        else if (how === "reset")
            navigator.replace(null, root.pageFor(route), properties);
        else
            navigator.push(root.pageFor(route), properties);
    }

    StackView {
        id: navigator

        objectName: "rootNavigator"
        anchors.fill: parent
        // Each page gets the window's focus, and passes it on to its
        // first field where it has one.
        focus: true
        visible: theme.initialized
    }

    // No route is built before the saved theme mode is known.
    function showFirstRoute(): void {
        if (theme.initialized && navigator.depth === 0)
            navigator.push(splashAuthGate, {
                "objectName": "/splash"
            });
    }

    Component.onCompleted: root.showFirstRoute()

    Connections {
        target: theme

        function onInitializedChanged() {
            root.showFirstRoute();
        }
    }

    Connections {
        target: RootNavigator

        function onReplaceRequested(route: string) {
            root.open(route, "replace");
        }

        function onResetRequested(route: string) {
            root.open(route, "reset");
        }

        function onPushRequested(route: string) {
            root.open(route, "push");
        }

        function onPopRequested() {
            if (navigator.depth > 1)
                navigator.pop();
            else
                root.open("/home", "reset");
        }
    }

    FileDialogHost {}

    AppSnackBar {}

    Loader {
        active: WindowCloseGuard.waiting

        sourceComponent: ClosingNotice {
            visible: true
        }
    }
}
