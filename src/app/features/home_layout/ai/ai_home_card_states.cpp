#include "features/home_layout/ai/ai_home_card_states.h"

#include "features/home_layout/ai/ai_home_block.h"
#include "features/home_layout/ai/ai_learned_card_state.h"
#include "features/home_layout/ai/ai_links_card_state.h"
#include "features/home_layout/ai/ai_question_card_state.h"
#include "models/read_failure.h"

#include <QQmlEngine>

namespace zivazivu {

namespace {

template <class... Ts> struct Overloaded : Ts... { using Ts::operator()...; };

QObject* made(const AiHomeCard& card, QObject* owner) {
    return std::visit(Overloaded{[owner](const AiQuestionData& q) -> QObject* {
                                     return new AiQuestionCardState(q, {}, owner);
                                 },
                                 [owner](const std::vector<AiLinkData>& links) -> QObject* {
                                     return new AiLinksCardState(links, {}, owner);
                                 },
                                 [owner](const AiLearnedData& learned) -> QObject* {
                                     return new AiLearnedCardState(learned, owner);
                                 }},
                      card.content);
}

// False when the kept state cannot take the new content and must be made
// anew. The page asks at every redraw: only a new answer of the server
// reaches the links, so that a decision made here is not undone.
bool reconfigured(QObject* state, const AiHomeCard& card, bool sameData) {
    if (auto* question = qobject_cast<AiQuestionCardState*>(state)) {
        question->reconfigure(std::get<AiQuestionData>(card.content));
        return true;
    }
    if (auto* links = qobject_cast<AiLinksCardState*>(state)) {
        if (!sameData)
            links->reconfigure(std::get<std::vector<AiLinkData>>(card.content));
        return true;
    }
    return sameData;
}

} // namespace

QObject* AiHomeCardStates::stateFor(const HomeWidget& widget) {
    std::optional<AiHomeCard> card;
    try {
        card = aiHomeBlock(widget);
    } catch (const TypeFailure&) {
    }
    if (!card)
        return nullptr;
    Kept& kept = m_kept[card->key];
    if (kept.state && reconfigured(kept.state, *card, kept.data == *widget.data)) {
        kept.data = *widget.data;
        return kept.state;
    }
    // The old card may still be on screen: it goes once QML let go.
    if (kept.state)
        kept.state->deleteLater();
    kept.state = made(*card, m_owner);
    QQmlEngine::setObjectOwnership(kept.state, QQmlEngine::CppOwnership);
    kept.data = *widget.data;
    return kept.state;
}

} // namespace zivazivu
