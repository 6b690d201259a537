// The figures of the assistant's home cards that do not need a view: the
// links counter, the learned card's lines and fact, and the ring's sweep.
#pragma once

#include "models/ai_home_cards.h"

#include <QString>

#include <optional>

namespace zivazivu {

class AppLocalizations;

// "2/3": shown while links remain and at least two were in play.
std::optional<QString> linksCounter(int decided, int remaining);

struct LearnedLines {
    QString first;
    QString second;
    bool secondIsHint = false;
    std::optional<QString> third;
};
LearnedLines learnedLines(const AppLocalizations& t, const AiLearnedData& data);

// The first fact marked new, else the first; none without facts.
const AiFact* shownFact(const AiLearnedData& data);

// The ring's arc as a fraction of a turn: none at or below 0, at most 1.
std::optional<double> ringSweep(double fraction);

} // namespace zivazivu
