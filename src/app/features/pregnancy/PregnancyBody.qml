pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import Zivazivu.Features.Conditions
import Zivazivu.Features.Pregnancy
import Zivazivu.L10n
import Zivazivu.State
import Zivazivu.Theme
import Zivazivu.Widgets

// The pregnancy companion's list, shown as a card or as a page: the
// progress, the week strip and the guide's week, the milestones, the tools,
// the warning signs and the disclaimer. Without dates it asks where to count
// from.
Item {
    id: root

    // As a card the hero carries the way to the record; a page has it in its
    // top bar.
    property bool asCard: true
    // Not `state`: that is the item's own state name.
    readonly property PregnancyScreenState companion: screen
    property ConditionDetailDialog record: null
    property KickCounterSheet kicks: null
    property ContractionTimerSheet contractions: null

    function openFor(entry: var): void {
        screen.open(entry);
    }

    function openRecord(): void {
        if (!root.record) {
            root.record = recordDialog.createObject(scroller) as ConditionDetailDialog;
            root.record.changed.connect(() => PregnancyRequests.notifyChanged());
        }
        root.record.openFor(screen.entry);
    }

    function openKicks(): void {
        if (!root.kicks) {
            root.kicks = kicksSheet.createObject(scroller) as KickCounterSheet;
            root.kicks.closed.connect(() => screen.load());
        }
        root.kicks.openFor(screen.conditionId, screen.kickLogs);
    }

    function openContractions(): void {
        if (!root.contractions) {
            root.contractions = contractionsSheet.createObject(scroller) as ContractionTimerSheet;
            root.contractions.closed.connect(() => screen.load());
        }
        root.contractions.openFor(screen.conditionId, screen.contractionLogs);
    }

    PregnancyScreenState {
        id: screen

        onPregnancyChanged: PregnancyRequests.notifyChanged()
    }

    Component {
        id: recordDialog

        ConditionDetailDialog {}
    }

    Component {
        id: kicksSheet

        KickCounterSheet {}
    }

    Component {
        id: contractionsSheet

        ContractionTimerSheet {}
    }

    ScrollView {
        id: scroller

        anchors.fill: parent
        clip: true
        contentWidth: availableWidth

        Column {
            width: scroller.availableWidth
            padding: 20
            spacing: 14

            readonly property real inner: width - 40

            PregnancyHeroCard {
                width: parent.inner
                name: screen.name
                colors: screen.colors
                accent: screen.accent
                hero: screen.hero
                recordButton: root.asCard
                onOpenRecord: root.openRecord()
            }

            PregnancyStartPicker {
                width: parent.inner
                visible: !screen.hasInfo
                colors: screen.colors
                saving: screen.savingStart
                onSave: (fromDue, date) => screen.saveStart(fromDue, date)
            }

            WeekStrip {
                width: parent.inner
                visible: screen.hasInfo
                currentWeek: screen.currentWeek
                selectedWeek: screen.week
                color: screen.accent
                onSelect: week => screen.select(week)
            }

            Item {
                width: parent.inner
                height: back.implicitHeight
                visible: screen.hasInfo && screen.week !== screen.currentWeek

                AppButton {
                    id: back

                    anchors.right: parent.right
                    flat: true
                    text: L10n.t.pgBackToToday
                    tone: screen.accent
                    font: MText.adjust(MText.body, 14, 600)
                    onClicked: screen.backToToday()
                }
            }

            BabyCard {
                width: parent.inner
                visible: screen.hasInfo
                view: screen.weekView
                colors: screen.colors
                accent: screen.accent
            }

            GuideTextCard {
                width: parent.inner
                visible: screen.hasInfo
                icon: PregnancyLook.body
                color: PregnancyLook.pink
                title: L10n.t.pgYourBody
                text: screen.weekView.body ?? ""
            }

            TipsCard {
                width: parent.inner
                visible: screen.hasInfo
                title: L10n.t.pgTips
                tips: screen.weekView.tips ?? []
            }

            Column {
                width: parent.inner
                visible: screen.hasInfo
                spacing: 8

                MSectionHeader {
                    width: parent.width
                    title: L10n.t.pgCalendar
                }

                Text {
                    width: parent.width
                    text: L10n.t.pgCalendarHint
                    textFormat: Text.PlainText
                    wrapMode: Text.WordWrap
                    color: MTokens.textSecondary
                    font: MText.adjust(MText.body, 13.5, 400)
                }

                MSkeleton {
                    width: parent.width
                    height: 64
                    radius: 16
                    visible: !screen.loaded
                }

                Repeater {
                    model: screen.loaded ? screen.milestones : []

                    MilestoneRow {
                        required property var modelData

                        width: parent.width
                        view: modelData
                        adding: screen.busy
                        onTick: screen.toggleMilestone(modelData.key)
                        onToggleOpen: screen.toggleOpen(modelData.key)
                        onAddToCalendar: screen.addToCalendar(modelData.key)
                    }
                }

                MSectionHeader {
                    width: parent.width
                    title: L10n.t.pgTools
                }

                Row {
                    id: tools

                    width: parent.width
                    spacing: 12

                    ToolCard {
                        width: (tools.width - tools.spacing) / 2
                        icon: PregnancyLook.kicks
                        color: PregnancyLook.pink
                        title: L10n.t.pgKicks
                        subtitle: screen.kicksLine
                        onTapped: root.openKicks()
                    }

                    ToolCard {
                        width: (tools.width - tools.spacing) / 2
                        icon: PregnancyLook.contractions
                        color: PregnancyLook.violet
                        title: L10n.t.pgContractions
                        subtitle: screen.contractionsLine
                        onTapped: root.openContractions()
                    }
                }
            }

            WarningCard {
                width: parent.inner
                title: L10n.t.pgWarningTitle
                warnings: screen.warnings
            }

            Text {
                width: parent.inner
                text: L10n.t.pgDisclaimer
                textFormat: Text.PlainText
                wrapMode: Text.WordWrap
                color: MTokens.textTertiary
                font: MText.adjust(MText.caption, 12, 400)
            }
        }
    }
}
