// What an allergy remembered by the assistant from a chat becomes when the
// user confirms it: the substance read from the fact's sentence and the
// date it has held since.
#pragma once

#include "ai/services/ai_chat_api.h"

#include <QDate>
#include <QString>

#include <optional>
#include <set>
#include <vector>

namespace zivazivu {

struct AllergyEntry;

// "Sunt alergic la penicilină." gives "Penicilină"; a sentence that names no
// allergy is kept as it is.
QString substanceFromFact(const QString& text);
// The fact's "since" detail, a year or a date; none when it reads as neither.
std::optional<QDate> sinceFromFact(const MemoryFact& fact);

// The allergy facts, in order, that no allergy of `allergies` came from.
std::vector<MemoryFact> unconfirmedFacts(const std::vector<MemoryFact>& facts,
                                         const std::vector<AllergyEntry>& allergies);

} // namespace zivazivu
