/*
 * Works out the card's texts once, in the constructor, by way of learnedLines, shownFact and
 * factText.
 */
#include "features/home_layout/ai/ai_learned_card_state.h"

#include "features/home_layout/ai/ai_card_rules.h"
#include "features/home_layout/ai/ai_card_texts.h"
#include "l10n/t.h"

namespace zivazivu {

// shownFact gets the member and not the parameter, which has been moved from by then, so that
// m_fact points into the vector this object owns.
AiLearnedCardState::AiLearnedCardState(AiLearnedData data, QObject* parent)
    : QObject(parent)
    , m_data(std::move(data))
    , m_fact(shownFact(m_data)) {
    const auto t = T();
    const LearnedLines lines = learnedLines(*t, m_data);
    m_first = lines.first;
    m_second = lines.second;
    m_secondIsHint = lines.secondIsHint;
    m_third = lines.third.value_or(QString());
    if (m_fact)
        m_factText = zivazivu::factText(*t, *m_fact);
}

} // namespace zivazivu

#include "moc_ai_learned_card_state.cpp"
