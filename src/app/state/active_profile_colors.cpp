// Apart from the palette, so that the palette's readers link without the state.
#include "state/profile_colors.h"

#include "state/active_profile_state.h"

namespace zivazivu {

ProfileColor profileColorFor(const PatientProfile& person,
                             const std::optional<QList<PatientProfile>>& among,
                             const ActiveProfileState* state) {
    const ActiveProfileState& holder = state ? *state : ActiveProfileState::instance();
    QList<PatientProfile> list;
    // The account's own list goes first when it holds the person, because colours are assigned
    // over a whole list; otherwise the caller's list serves, or the person alone.
    if (holder.find(person.id))
        list = holder.profiles();
    else if (among)
        list = *among;
    else
        list = {person};
    const QHash<qint64, ProfileColor> assigned = assignProfileColors(list);
    if (const auto it = assigned.constFind(person.id); it != assigned.constEnd())
        return *it;
    // Reached when the list used lacks the person, as when `among` leaves them out.
    if (person.isPrimary)
        return profilePalette().first();
    // The first entry is the primary person's fallback above, so a key that names no colour takes
    // the second; the palette needs at least two entries.
    return profileColorByKey(person.color).value_or(profilePalette().at(1));
}

ProfileColor accountProfileColor(const ActiveProfileState* state) {
    const ActiveProfileState& holder = state ? *state : ActiveProfileState::instance();
    for (const PatientProfile& person : holder.profiles()) {
        if (person.isPrimary)
            return profileColorFor(person, std::nullopt, &holder);
    }
    return profilePalette().first();
}

} // namespace zivazivu
