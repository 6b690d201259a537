pragma ComponentBehavior: Bound

import QtQuick
import Zivazivu.Features.HomeLayout.Ai

// The card of one of the assistant's layout entries; the entry's id names
// which of the three it is.
Column {
    id: root

    required property string entryId
    // As AiHomeCardStates gives it for the entry.
    required property QtObject card

    Repeater {
        model: root.entryId === "ai_question" ? 1 : 0

        AiQuestionCard {
            width: root.width
            card: root.card as AiQuestionCardState
        }
    }

    Repeater {
        model: root.entryId === "ai_links" ? 1 : 0

        AiLinksCard {
            width: root.width
            card: root.card as AiLinksCardState
        }
    }

    Repeater {
        model: root.entryId === "ai_learned" ? 1 : 0

        AiLearnedCard {
            width: root.width
            card: root.card as AiLearnedCardState
        }
    }
}
