import QtQuick
import Zivazivu.Features.Calendar
import Zivazivu.L10n
import Zivazivu.Theme
import Zivazivu.Widgets

// The route "/calendar-sync": events are shared in the account; the phone
// calendar is linked from the phone app.
Item {
    id: root

    Component.onCompleted: sync.refresh()

    CalendarSyncScreenState {
        id: sync
    }

    HealthScreenScaffold {
        anchors.fill: parent
        title: L10n.t.csSettingsTitle

        Column {
            width: parent ? parent.width : 0
            spacing: 12

            Column {
                width: parent.width
                spacing: 12
                visible: sync.loading

                MSkeleton {
                    width: 120
                    height: 12
                }

                MSkeleton {
                    width: 160
                    height: 12
                }
            }

            MCard {
                objectName: "sharedCard"
                width: parent.width
                visible: !sync.loading
                radius: 20
                implicitHeight: shared.implicitHeight + 32

                Row {
                    id: shared

                    width: parent.width
                    spacing: 12

                    MIconBadge {
                        size: 44
                        icon: Glyphs.users
                        color: MTokens.accent
                    }

                    Column {
                        width: shared.width - 56
                        spacing: 4

                        Text {
                            width: parent.width
                            text: L10n.t.csSharedTitle
                            textFormat: Text.PlainText
                            wrapMode: Text.WordWrap
                            color: MTokens.textPrimary
                            font: MText.adjust(MText.body, 16, 600)
                        }

                        Text {
                            width: parent.width
                            text: L10n.t.csSharedBody
                            textFormat: Text.PlainText
                            wrapMode: Text.WordWrap
                            color: MTokens.textSecondary
                            font: MText.adjust(MText.small, 12, 400)
                        }
                    }
                }
            }

            PhoneHintCard {
                width: parent.width
                visible: !sync.loading
                text: L10n.t.csWebHint
            }
        }
    }
}
