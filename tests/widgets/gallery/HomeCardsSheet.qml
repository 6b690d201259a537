pragma ComponentBehavior: Bound

import QtQuick
import Zivazivu.Features.HomeStats
import Zivazivu.Pages
import Zivazivu.Theme
import Zivazivu.Widgets

// The home's own cards of the demo family: the hero and the assistant's
// card in both forms with and without conversations; the account holder's
// insight and assistant cards, the parent's classic focus cards and the
// child's starter cards, each as the home page places it.
GalleryPage {
    id: page

    required property HomeContentPageState holder
    required property HomeContentPageState parentPerson
    required property HomeContentPageState child
    required property HomeContentPageState empty

    width: 1240
    height: 1500

    component Slots: Column {
        id: slots

        required property HomeContentPageState of
        required property var kinds

        spacing: 16

        Repeater {
            model: slots.of.mainSlots.filter(slot => slots.kinds.indexOf(slot.kind) >= 0)

            HomeSlot {
                required property var modelData

                width: slots.width
                slot: modelData
                page: slots.of
            }
        }
    }

    Row {
        spacing: 24

        Column {
            width: 600
            spacing: 16

            HomeHeroWidget {
                width: parent.width
                firstName: page.holder.firstName
            }

            AssistantHomeCard {
                width: parent.width
                large: true
                view: page.holder.assistantCard
            }

            Row {
                spacing: 16

                AssistantHomeCard {
                    width: 340
                    view: page.holder.compactAssistantCard
                }

                AssistantHomeCard {
                    width: 244
                    view: page.empty.compactAssistantCard
                }
            }

            Slots {
                width: parent.width
                of: page.parentPerson
                kinds: ["focus"]
            }

            Slots {
                width: parent.width
                of: page.child
                kinds: ["starter"]
            }
        }

        Slots {
            width: 568
            of: page.holder
            kinds: ["ai", "sunweave"]
        }
    }
}
