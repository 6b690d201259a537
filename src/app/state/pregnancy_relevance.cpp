/*
 * Matches a person's gender against a list of words for a man and treats the rest, unknown or
 * missing, as relevant. The overloads by person and by active profile reduce to that one test.
 */
#include "state/pregnancy_relevance.h"

#include "state/active_profile_state.h"

#include <QStringList>

namespace zivazivu {

using namespace Qt::StringLiterals;

bool isMaleGender(const std::optional<QString>& gender) {
    if (!gender)
        return false;
    static const QStringList male = {u"masculin"_s, u"male"_s, u"m"_s, u"barbat"_s,
                                     u"bărbat"_s,   u"man"_s,  u"b"_s};
    // The whole text has to match: " Male " does, "male patient" does not.
    return male.contains(gender->trimmed().toLower());
}

bool pregnancyRelevant(const std::optional<QString>& gender) {
    return !isMaleGender(gender);
}

bool pregnancyRelevantFor(const std::optional<PatientProfile>& person) {
    return pregnancyRelevant(person ? person->gender : std::nullopt);
}

bool pregnancyRelevantForActive(const ActiveProfileState* state) {
    return pregnancyRelevantFor((state ? *state : ActiveProfileState::instance()).active());
}

} // namespace zivazivu
