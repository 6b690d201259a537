pragma ComponentBehavior: Bound

import QtQuick
import Zivazivu.Features.Conditions
import Zivazivu.Features.HomeLayout
import Zivazivu.Features.HomeLayout.Ai
import Zivazivu.Features.HomeStats
import Zivazivu.Features.Immunity
import Zivazivu.Features.Medications
import Zivazivu.Features.Sleep
import Zivazivu.L10n
import Zivazivu.Pages
import Zivazivu.Theme
import Zivazivu.Widgets

// One slot of the home page: the card its kind names, made of the page
// state and, for the layout's cards, of its entry. Only the card of the
// slot's kind is made. A card a new arrangement lets go of lives on until
// it is deleted, its ids gone: what the panels read of the page's loads,
// which land at any time, is read through `root?.` for that while.
Column {
    id: root

    required property var slot
    required property HomeContentPageState page
    // Where the hero draws its drifting fill, beneath the page's cards; in
    // the card itself without one.
    property Item heroBackdrop: null

    signal navigate(string route)
    signal openCondition(real conditionId)
    signal addCondition
    signal hosted(string page, string title)

    Repeater {
        model: root.slot.kind === "hero" ? 1 : 0

        Column {
            width: root.width

            HomeHeroWidget {
                objectName: "homeHero"
                width: parent.width
                firstName: root.page.firstName
                backdropHost: root.heroBackdrop
            }

            // Made only in the morning; it hides itself once today is
            // answered, and folds away after an answer.
            Repeater {
                model: root.page.sleepCheckin ? 1 : 0

                SleepCheckinCard {
                    objectName: "homeSleepCheckin"
                    width: root.width
                    transientForm: true
                    topSpacing: 16
                }
            }
        }
    }

    Repeater {
        model: root.slot.kind === "stats" ? 1 : 0

        Item {
            id: band

            // By position, as in the carousel: a list that lands changes
            // what the cards show, not the cards.
            readonly property var cards: root.page.twoColumns ? root.page.compactStatCards : root.page.statCards

            component BandCard: HomeStatCard {
                required property int index

                card: band.cards[index]
                onOpen: route => root.navigate(route)
            }

            width: root.width
            implicitHeight: root.page.twoColumns ? grid.implicitHeight : strip.implicitHeight

            EdgeFadeScrollView {
                id: strip

                visible: !root.page.twoColumns
                width: parent.width

                Row {
                    spacing: 16

                    Repeater {
                        model: root.page.twoColumns ? 0 : band.cards.length

                        BandCard {}
                    }
                }
            }

            Flow {
                id: grid

                visible: root.page.twoColumns
                width: parent.width
                spacing: 12

                Repeater {
                    model: root.page.twoColumns ? band.cards.length : 0

                    BandCard {}
                }
            }
        }
    }

    Repeater {
        model: root.slot.kind === "assistant" ? 1 : 0

        AssistantHomeCard {
            width: root.width
            large: !root.page.twoColumns
            view: (root?.page.twoColumns ? root.page.compactAssistantCard : root?.page.assistantCard) ?? ({
                    suggestions: [],
                    rows: []
                })
            onOpen: root.navigate("/chat")
            onAsk: question => {
                root.page.ask(question);
                root.navigate("/chat");
            }
        }
    }

    Repeater {
        model: root.slot.kind === "assistantRow" ? 1 : 0

        AssistantRow {
            width: root.width
            lastTitle: root?.page.lastConversationTitle ?? ""
            onOpen: root.navigate("/chat")
        }
    }

    // The assistant's entries: their own slot in the server-driven
    // arrangement, focus cards in the classic one.
    Repeater {
        model: (root.slot.kind === "ai" || (root.slot.kind === "focus" && String(root.slot.view.id).startsWith("ai_"))) && root.page.aiCard(root.slot.entry) ? 1 : 0

        AiHomeCard {
            width: root.width
            entryId: root.slot.view.id
            card: root.page.aiCard(root.slot.entry)
        }
    }

    Repeater {
        model: root.slot.kind === "prep" ? 1 : 0

        HomePrepPanel {
            width: root.width
            onGenerate: root.navigate("/reports")
        }
    }

    Repeater {
        model: root.slot.kind === "medications" ? 1 : 0

        MedicationsHomePanel {
            width: root.width
            home: root.page.medications
            onOpen: root.navigate("/medications")
        }
    }

    Repeater {
        model: root.slot.kind === "conditions" ? 1 : 0

        ConditionsHomePanel {
            width: root.width
            loading: root?.page.conditionsLoading ?? true
            failed: root?.page.conditionsFailed ?? false
            ongoing: root?.page.ongoingConditions ?? []
            onSeeAll: root.navigate("/conditions")
            onOpen: conditionId => root.openCondition(conditionId)
            onRetry: root.page.loadConditions()
        }
    }

    Repeater {
        model: root.slot.kind === "activity" ? 1 : 0

        HomeActivityPanel {
            width: root.width
            loading: root?.page.activityLoading ?? false
            failed: root?.page.activityFailed ?? false
            rows: root?.page.activity ?? []
            onRetry: root.page.retryFailed()
        }
    }

    Repeater {
        model: root.slot.kind === "conversations" ? 1 : 0

        HomeConversationsPanel {
            width: root.width
            loading: root?.page.conversationsLoading ?? false
            failed: root?.page.conversationsFailed ?? false
            count: root?.page.conversationCount ?? 0
            rows: root?.page.conversationRows ?? []
            onOpenChat: root.navigate("/chat")
            onRetry: root.page.retryFailed()
        }
    }

    Repeater {
        model: root.slot.kind === "immunity" ? 1 : 0

        ImmunityHomeCard {
            width: root.width
            data: root.slot.view.data
            onOpened: root.navigate("/immunity")
        }
    }

    Repeater {
        model: root.slot.kind === "condition" ? 1 : 0

        FocusConditionCard {
            width: root.width
            view: root.slot.view
            doses: root.page.doses(root.slot.entry) as DoseChecklistState
            onNavigate: route => root.navigate(route)
            onOpenCondition: conditionId => root.openCondition(conditionId)
            onNewEvent: root.page.newEvent(root.slot.view.conditionId)
        }
    }

    Repeater {
        model: root.slot.kind === "others" ? 1 : 0

        Flow {
            width: root.width
            spacing: 8

            Repeater {
                model: root.slot.view.others

                ConditionChip {
                    required property var modelData

                    label: modelData.name
                    sub: modelData.sub
                    dot: modelData.dot
                    interactive: modelData.conditionId !== undefined
                    onTapped: root.openCondition(modelData.conditionId)
                }
            }

            ConditionChip {
                objectName: "addCondition"
                label: "+ " + L10n.t.cdQuickAdd
                outlined: true
                onTapped: root.addCondition()
            }
        }
    }

    Repeater {
        model: root.slot.kind === "focus" && root.slot.view.id === "condition" && root.slot.view.classic ? 1 : 0

        ConditionHomeCard {
            width: root.width
            view: root.slot.view.classic
            onTapped: root.openCondition(root.slot.view.classic.conditionId)
        }
    }

    Repeater {
        model: root.slot.kind === "focus" && root.slot.view.id === "treatment" && root.slot.view.classic ? 1 : 0

        TreatmentHomeCard {
            width: root.width
            view: root.slot.view.classic
            onTapped: root.navigate("/medications")
        }
    }

    Repeater {
        model: root.slot.kind === "focus" && root.slot.view.id === "fitness" && root.slot.view.classic ? 1 : 0

        FitnessHomeCard {
            width: root.width
            view: root.slot.view.classic
            onTapped: root.navigate(root.slot.view.classic.route)
        }
    }

    Repeater {
        model: root.slot.kind === "treatment" ? 1 : 0

        FocusTreatmentCard {
            width: root.width
            doses: root.page.doses(root.slot.entry) as DoseChecklistState
            onNavigate: route => root.navigate(route)
        }
    }

    Repeater {
        model: root.slot.kind === "starter" ? 1 : 0

        StarterHomeCard {
            width: root.width
            entryId: root.slot.view.id
            onOpen: root.navigate(root.page.starterRoute(root.slot.view.id))
        }
    }

    Repeater {
        model: root.slot.kind === "capture" ? 1 : 0

        HomeCaptureZone {
            width: root.width
            view: root.slot.view
            onNavigate: route => root.navigate(route)
            onSent: (text, attachments) => {
                root.page.ask(text, attachments);
                root.navigate("/chat");
            }
            onCheckIn: origin => root.page.checkIn(origin)
            onNewEvent: root.page.newEvent()
        }
    }

    Repeater {
        model: root.slot.kind === "sunweave" ? 1 : 0

        SunweaveCard {
            width: root.width
            card: root.page.sunweave as SunweaveCardState
            onAsk: question => {
                root.page.askInsight(question);
                root.navigate("/chat");
            }
        }
    }

    Repeater {
        model: root.slot.kind === "today" ? 1 : 0

        HomeTodayList {
            width: root.width
            view: root.slot.view
            onNavigate: route => root.navigate(route)
            onOpenCalendar: root.navigate("/calendar")
        }
    }

    Repeater {
        model: root.slot.kind === "week" ? 1 : 0

        HomeWeekNumbers {
            width: root.width
            view: root.slot.view
            question: root.page.weekQuestion as AiQuestionCardState
        }
    }

    Repeater {
        model: root.slot.kind === "carousel" ? 1 : 0

        HomeDarkCarousel {
            width: root.width
            cards: root.page.compactStatCards
            fitness: root.page.carouselFitness
            onNavigate: route => root.navigate(route)
        }
    }

    Repeater {
        model: root.slot.kind === "explore" ? 1 : 0

        Column {
            width: root.width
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
}
