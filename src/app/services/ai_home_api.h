// The user's answers and decisions on the assistant's home cards, sent to
// the app server.
#pragma once

#include "models/ai_home_cards.h"

#include <QCoroTask>

#include <chrono>
#include <vector>

namespace zivazivu {

class AiHomeApi {
public:
    AiHomeApi() = delete;

    static constexpr std::chrono::seconds kTimeLimit{15};

    // The question with its answer recorded.
    static QCoro::Task<AiQuestionData> answer(qint64 questionId, QString option);
    // The links still waiting for a decision.
    static QCoro::Task<std::vector<AiLinkData>> decide(qint64 linkId, bool accept);
};

} // namespace zivazivu
