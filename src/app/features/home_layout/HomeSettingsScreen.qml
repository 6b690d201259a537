pragma ComponentBehavior: Bound

import QtQuick
import Zivazivu.Features.HomeLayout
import Zivazivu.L10n
import Zivazivu.Theme
import Zivazivu.Widgets

// The route "/home-settings": what the home is arranged around, and which
// cards it always or never shows. Every change is saved at once.
Item {
    id: root

    Component.onCompleted: settings.load()

    HomeSettingsScreenState {
        id: settings
    }

    HealthScreenScaffold {
        anchors.fill: parent
        title: L10n.t.hssPersonalizeazaAcasa
        refreshable: true
        refreshing: settings.refreshing && settings.loaded
        onRefresh: settings.load()

        Column {
            width: parent ? parent.width : 0
            spacing: 12

            Text {
                width: parent.width
                text: L10n.t.hssAcasaSeAranjeazaSingurDupa + L10n.t.hssAiciPotiSpuneCeTe + L10n.t.hssCeleTreiDeBazaCum
                textFormat: Text.PlainText
                wrapMode: Text.WordWrap
                color: MTokens.textSecondary
                font: MText.small
            }

            MSkeleton {
                objectName: "loadingPlaceholder"
                visible: !settings.loaded && !settings.failed
                width: parent.width
                height: 120
            }

            MCard {
                objectName: "loadFailedNotice"
                visible: !settings.loaded && settings.failed
                width: parent.width

                Text {
                    width: parent.width
                    text: L10n.t.hssNuAmPututIncarcaSetarile
                    textFormat: Text.PlainText
                    wrapMode: Text.WordWrap
                    color: MTokens.textPrimary
                    font: MText.body
                }
            }

            MSectionHeader {
                visible: settings.loaded
                width: parent.width
                title: L10n.t.hssCeTeIntereseaza
            }

            MCard {
                visible: settings.loaded
                width: parent.width
                padding: 8

                Column {
                    width: parent.width

                    Repeater {
                        model: settings.goals

                        HomeSettingsGoalRow {
                            id: goalRow

                            required property var modelData

                            width: parent.width
                            goal: goalRow.modelData
                            enabled: settings.busy === ""
                            onToggledTo: on => settings.setGoal(goalRow.modelData.id, on)
                        }
                    }
                }
            }

            MSectionHeader {
                visible: settings.loaded
                width: parent.width
                title: L10n.t.hssWidgeturile
            }

            MCard {
                objectName: "widgetsCard"
                visible: settings.loaded
                width: parent.width
                padding: 8

                Column {
                    width: parent.width

                    Repeater {
                        model: settings.widgets

                        HomeSettingsWidgetRow {
                            id: widgetRow

                            required property var modelData
                            required property int index

                            width: parent.width
                            card: widgetRow.modelData
                            choices: settings.choices
                            divider: widgetRow.index > 0
                            busy: settings.busy === widgetRow.modelData.id
                            enabled: settings.busy === ""
                            onChosen: value => settings.choose(widgetRow.modelData.id, value)
                        }
                    }
                }
            }
        }
    }
}
