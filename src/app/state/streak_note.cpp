/*
 * Picks the streak card's headline for the kind of note that was saved, from the localized texts.
 */
#include "state/streak_note.h"

#include "l10n/t.h"

namespace zivazivu {

QString StreakNoteInfo::title() const {
    const auto t = T();
    switch (kind) {
    case StreakNote::symptom:
        return t->pcSimptomNotat();
    case StreakNote::mood:
        return t->scStareNotata();
    case StreakNote::vitals:
        return t->scMasuratoareSalvata();
    case StreakNote::weight:
        return t->scCantarireSalvata();
    case StreakNote::dose:
        return t->scDozaBifata();
    }
    // Reached only by a value outside the enumerators.
    return {};
}

} // namespace zivazivu
