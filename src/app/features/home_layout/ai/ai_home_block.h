// The assistant's entries of the server's home layout turned into their
// cards. The home page places what aiHomeBlock returns.
#pragma once

#include "models/ai_home_cards.h"
#include "services/home_api.h"

#include <boost/json.hpp>

#include <QString>

#include <optional>
#include <variant>
#include <vector>

namespace zivazivu {

struct AiHomeCard {
    // "aiq-" and the question id for the question card: a new question
    // replaces the card instead of updating it.
    QString key;
    std::variant<AiQuestionData, std::vector<AiLinkData>, AiLearnedData> content;
};

// None for another id, null data or no links; a value of the wrong kind in
// the data throws TypeFailure.
std::optional<AiHomeCard> aiHomeBlock(const HomeWidget& widget);

} // namespace zivazivu
