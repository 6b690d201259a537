import QtQuick
import Zivazivu.Features.Conditions
import Zivazivu.Features.HomeLayout
import Zivazivu.Features.HomeStats
import Zivazivu.Features.Immunity
import Zivazivu.Features.Medications
import Zivazivu.Features.Sleep
import Zivazivu.L10n
import Zivazivu.State
import Zivazivu.Theme
import Zivazivu.Widgets

// One slot of the home page: the card its kind names, made of the page
// state and, for the layout's cards, of its entry.
Loader {
    id: root

    required property var slot
    required property HomeContentPageState page
    readonly property var entry: root.slot.entry >= 0 ? root.page.entries[root.slot.entry] : ({})

    signal navigate(string route)
    signal openCondition(real conditionId)
    signal hosted(string page, string title)

    function component(kind: string): Component {
        switch (kind) {
        case "hero": return hero;
        case "stats": return stats;
        case "focus": return classicFocus;
        case "assistant": return assistantRowCard;
        case "assistantRow": return assistantRowCard;
        case "prep": return prep;
        case "medications": return medications;
        case "conditions": return conditions;
        case "activity": return activity;
        case "conversations": return conversations;
        case "immunity": return immunity;
        case "condition": return condition;
        case "others": return others;
        case "treatment": return treatment;
        case "starter": return starter;
        case "capture": return capture;
        case "sunweave": return sunweave;
        case "today": return today;
        case "week": return week;
        case "carousel": return carousel;
        case "explore": return explore;
        case "split": return split;
        }
        return null;
    }

    sourceComponent: root.component(root.slot.kind)

    Component {
        id: hero

        Column {
            spacing: 16

            HomeHeroWidget {
                width: parent.width
                firstName: root.page.firstName
            }

            SleepCheckinCard {
                width: parent.width
                visible: root.page.sleepCheckin
            }
        }
    }

    Component {
        id: statCard

        HomeStatCard {
            required property var modelData

            card: modelData
            onOpen: route => root.navigate(route)
        }
    }

    Component {
        id: stats

        Item {
            implicitHeight: root.page.twoColumns ? grid.implicitHeight : strip.implicitHeight

            EdgeFadeScrollView {
                id: strip

                visible: !root.page.twoColumns
                width: parent.width

                Row {
                    spacing: 16

                    Repeater {
                        model: root.page.statCards
                        delegate: statCard
                    }
                }
            }

            Flow {
                id: grid

                visible: root.page.twoColumns
                width: parent.width
                spacing: 12

                Repeater {
                    model: root.page.twoColumns ? root.page.compactStatCards : []
                    delegate: statCard
                }
            }
        }
    }

    Component {
        id: classicFocus

        Loader {
            sourceComponent: root.entry.id === "condition" ? condition
                : root.entry.id === "treatment" ? treatment : null
        }
    }

    Component {
        id: assistantRowCard

        AssistantRow {
            lastTitle: root.page.lastConversationTitle
            onOpen: root.navigate("/chat")
        }
    }

    Component {
        id: prep

        HomePrepPanel {
            onGenerate: root.navigate("/reports")
        }
    }

    Component {
        id: medications

        MedicationsHomePanel {
            home: root.page.medications
            onOpen: root.navigate("/medications")
        }
    }

    Component {
        id: conditions

        ConditionsHomePanel {
            onSeeAll: root.navigate("/conditions")
        }
    }

    Component {
        id: activity

        HomeActivityPanel {
            loading: root.page.activityLoading
            rows: root.page.activity
        }
    }

    Component {
        id: conversations

        HomeConversationsPanel {
            loading: root.page.conversationsLoading
            count: root.page.conversationCount
            rows: root.page.conversationRows
            onOpenChat: root.navigate("/chat")
        }
    }

    Component {
        id: immunity

        ImmunityHomeCard {
            data: root.entry.data
            onOpened: root.navigate("/immunity")
        }
    }

    Component {
        id: condition

        FocusConditionCard {
            view: root.entry
            doses: root.page.doses(root.slot.entry) as DoseChecklistState
            onNavigate: route => root.navigate(route)
            onOpenCondition: conditionId => root.openCondition(conditionId)
        }
    }

    Component {
        id: others

        Flow {
            spacing: 8

            Repeater {
                model: root.entry.others

                KitPill {
                    required property var modelData

                    label: modelData.sub !== "" ? modelData.name + "  " + modelData.sub : modelData.name
                    onClicked: {
                        if (modelData.conditionId !== undefined)
                            root.openCondition(modelData.conditionId);
                    }
                }
            }

            KitPill {
                label: "+ " + L10n.t.cdQuickAdd
                onClicked: root.navigate("/conditions")
            }
        }
    }

    Component {
        id: treatment

        FocusTreatmentCard {
            doses: root.page.doses(root.slot.entry) as DoseChecklistState
            onNavigate: route => root.navigate(route)
        }
    }

    Component {
        id: starter

        StarterHomeCard {
            entryId: root.entry.id
            onOpen: root.navigate(HomeContentPageState.starterRoute(root.entry.id))
        }
    }

    Component {
        id: capture

        HomeCaptureZone {
            view: root.entry
            onNavigate: route => root.navigate(route)
            onSent: (text, attachments) => {
                root.page.ask(text, attachments);
                root.navigate("/chat");
            }
            onNewEvent: EventEditorRequests.requestNew()
        }
    }

    Component {
        id: sunweave

        SunweaveCard {
            card: root.page.sunweave() as SunweaveCardState
            onAsk: question => {
                root.page.askInsight(question);
                root.navigate("/chat");
            }
        }
    }

    Component {
        id: today

        HomeTodayList {
            view: root.entry
            onNavigate: route => root.navigate(route)
            onOpenCalendar: root.navigate("/calendar")
        }
    }

    Component {
        id: week

        HomeWeekNumbers {
            view: root.entry
            question: root.page.weekQuestion() as AiQuestionCardState
        }
    }

    Component {
        id: carousel

        HomeDarkCarousel {
            cards: root.page.compactStatCards
            delegate: statCard
        }
    }

    Component {
        id: explore

        Column {
            spacing: 12

            Text {
                leftPadding: 4
                text: L10n.t.mhpExploreaza
                textFormat: Text.PlainText
                font: MText.adjust(MText.body, 16, 600)
                color: MTokens.textPrimary
            }

            ExploreGrid {
                width: parent.width
                onNavigate: route => root.navigate(route)
                onHosted: (page, title) => root.hosted(page, title)
            }
        }
    }

    Component {
        id: split

        Row {
            spacing: 24

            HomeSlotColumn {
                width: (parent.width - 24) * 3 / 5
                slots: root.slot.start
                page: root.page
                onNavigate: route => root.navigate(route)
                onOpenCondition: conditionId => root.openCondition(conditionId)
                onHosted: (page, title) => root.hosted(page, title)
            }

            HomeSlotColumn {
                width: (parent.width - 24) * 2 / 5
                slots: root.slot.end
                page: root.page
                onNavigate: route => root.navigate(route)
                onOpenCondition: conditionId => root.openCondition(conditionId)
                onHosted: (page, title) => root.hosted(page, title)
            }
        }
    }
}
