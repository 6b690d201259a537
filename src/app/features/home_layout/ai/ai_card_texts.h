// The sentences of the assistant's home cards, made from the server's codes
// in the catalogue given.
#pragma once

#include "models/ai_home_cards.h"

#include <QString>

namespace zivazivu {

class AppLocalizations;

QString questionText(const AppLocalizations& t, const AiQuestionData& question);
QString questionContext(const AppLocalizations& t, const AiQuestionData& question);
// The code itself when it is none the cards know.
QString optionText(const AppLocalizations& t, const QString& code);
QString factText(const AppLocalizations& t, const AiFact& fact);
// The answered question's sentence: what was noted, and tomorrow's promise.
QString answeredText(const AppLocalizations& t, const AiQuestionData& question);

} // namespace zivazivu
