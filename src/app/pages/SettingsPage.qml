pragma ComponentBehavior: Bound

import QtQuick
import Zivazivu.L10n
import Zivazivu.Mobile
import Zivazivu.Pages
import Zivazivu.State
import Zivazivu.Theme
import Zivazivu.Widgets

// The route "/settings": quick tiles to the profile, the medical record and
// the devices, the account, health and application groups, and log out.
Flickable {
    id: root

    readonly property bool wide: root.width >= 800
    readonly property real contentWidth: Math.min(root.width - 32, 960)
    readonly property real groupWidth: root.wide ? Math.min(root.width, 960) / 2 - 24 : root.contentWidth

    function go(route: string): void {
        root.DesktopNavigation.navigateToRoute(route);
    }

    function showThemeDialog(): void {
        themeDialog.open({ "current": settings.themeMode });
    }

    contentHeight: column.implicitHeight + 36
    clip: true
    boundsBehavior: Flickable.StopAtBounds
    Component.onCompleted: settings.start()

    SettingsPageState {
        id: settings

        onLanguageSheetReady: languageSheet.open({})
    }

    // The theme and language choices are made when first asked for.
    OnDemandPopup {
        id: themeDialog

        objectName: "themeDialog"
        parentItem: root
        popup: ThemeDialog {
            onChosen: mode => settings.chooseTheme(mode)
        }
    }

    OnDemandPopup {
        id: languageSheet

        parentItem: root
        popup: SearchSheet {
            sheetModel: settings.languageSheet
            title: L10n.t.obLanguage
            hint: L10n.t.obSearchLanguage
            onChosen: value => settings.chooseLanguage(value ? String(value) : "")
        }
    }

    Column {
        id: column

        x: (root.width - root.contentWidth) / 2
        y: 4
        width: root.contentWidth
        spacing: 8

        Grid {
            id: tiles

            readonly property int count: root.wide ? 4 : 2

            objectName: "tiles"

            columns: tiles.count
            spacing: 10
            width: parent.width

            Repeater {
                model: [
                    {
                        "icon": Glyphs.user,
                        "tint": KitPalette.brandBlue,
                        "title": L10n.t.hdGroupProfile,
                        "subtitle": settings.profileSubtitle,
                        "route": "/profile"
                    },
                    {
                        "icon": Glyphs.folder,
                        "tint": KitPalette.tilePink,
                        "title": L10n.t.cdTitle,
                        "subtitle": settings.conditionsSubtitle,
                        "route": "/conditions"
                    },
                    {
                        "icon": Glyphs.watch,
                        "tint": KitPalette.tileSky,
                        "title": L10n.t.hdTitle,
                        "subtitle": L10n.t.spCeasAppleHealthHealthConnect,
                        "route": "/devices"
                    }
                ]

                SettingsTile {
                    required property var modelData

                    width: (tiles.width - (tiles.count - 1) * tiles.spacing) / tiles.count
                    height: width / (tiles.count === 4 ? 1.6 : 1.55)
                    icon: modelData.icon
                    tint: modelData.tint
                    title: modelData.title
                    subtitle: modelData.subtitle
                    onTapped: root.go(modelData.route)
                }
            }
        }

        Grid {
            width: parent.width
            columns: root.wide ? 2 : 1
            columnSpacing: 16
            rowSpacing: root.wide ? 4 : 8

            SettingsGroup {
                width: root.groupWidth
                title: L10n.t.mpCont

                SettingsRow {
                    width: parent.width
                    icon: Glyphs.users
                    label: L10n.t.fpSwitchProfile
                    trailing: settings.activeName
                    onActivated: RootNavigator.push("/family")
                }

                SettingsRow {
                    width: parent.width
                    icon: Glyphs.shieldCheck
                    label: L10n.t.cxTitle
                    onActivated: root.go("/connections")
                }
            }

            SettingsGroup {
                width: root.groupWidth
                title: L10n.t.fpHealth

                SettingsRow {
                    width: parent.width
                    icon: Glyphs.stethoscope
                    label: L10n.t.ctsMediciiFamiliei
                    onActivated: root.go("/care-team")
                }

                SettingsRow {
                    width: parent.width
                    icon: Glyphs.calendarSync
                    label: L10n.t.csSettingsTitle
                    onActivated: root.go("/calendar-sync")
                }

                SettingsRow {
                    width: parent.width
                    icon: Glyphs.bell
                    label: L10n.t.rmTitle
                    onActivated: root.go("/reminders")
                }

                SettingsRow {
                    width: parent.width
                    icon: Glyphs.flame
                    label: L10n.t.hsbZileLaRand
                    onActivated: settings.showStreak()
                }

                SettingsRow {
                    width: parent.width
                    icon: Glyphs.handHelping
                    label: L10n.t.ipImpact
                    onActivated: root.go("/impact")
                }
            }

            SettingsGroup {
                width: root.groupWidth
                title: L10n.t.mpAplicatie

                SettingsRow {
                    width: parent.width
                    icon: Glyphs.layoutDashboard
                    label: L10n.t.hssPersonalizeazaAcasa
                    onActivated: root.go("/home-settings")
                }

                SettingsRow {
                    width: parent.width
                    icon: Glyphs.globe
                    label: L10n.t.language
                    trailing: settings.languageName
                    actionable: !settings.changingLanguage
                    onActivated: settings.openLanguages()
                }

                SettingsRow {
                    width: parent.width
                    icon: Glyphs.moon
                    label: L10n.t.spTema
                    trailing: settings.themeMode === "dark" ? L10n.t.spIntunecata : L10n.t.spDeschisa
                    actionable: !settings.changingTheme
                    onActivated: root.showThemeDialog()
                }

                SettingsRow {
                    width: parent.width
                    icon: Glyphs.lock
                    label: L10n.t.spPoliticaConfidentialitate
                    onActivated: settings.openPrivacyPolicy()
                }
            }

            SettingsGroup {
                width: root.groupWidth
                topPadding: root.wide ? 30 : 0

                SettingsRow {
                    width: parent.width
                    icon: Glyphs.logOut
                    label: L10n.t.logout
                    destructive: true
                    busy: settings.loggingOut
                    onActivated: settings.logout()
                }
            }
        }
    }

    FocusFollower {
        flickable: root
    }
}
