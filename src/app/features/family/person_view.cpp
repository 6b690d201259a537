/*
 * Flattens a person into a map for the views, with colour and health status looked up in the given
 * state. peopleView does this for each person of the state, in list order, so a position in its
 * result is also a position in profiles().
 */
#include "features/family/person_view.h"

#include "features/family/badge_metrics.h"
#include "state/active_profile_state.h"
#include "state/profile_colors.h"

namespace zivazivu {

QVariantMap personView(const PatientProfile& person, const ActiveProfileState& state) {
    const ProfileColor color = profileColorFor(person, std::nullopt, &state);
    const auto summary = state.summaries().constFind(person.id);
    // A person without a summary counts as not needing attention. The end check must come first,
    // since the iterator can't be read there.
    const bool attention =
        summary != state.summaries().constEnd() && summary->healthStatus == u"attention";
    // An empty first name falls back to the display name, so the badge has a name to show.
    const QString first = person.firstName();
    return {
        {QStringLiteral("id"), person.id},
        {QStringLiteral("displayName"), person.displayName},
        {QStringLiteral("firstName"), first.isEmpty() ? person.displayName : first},
        {QStringLiteral("relationLabel"), relationLabel(person)},
        {QStringLiteral("tagline"), badgeTagline(person)},
        {QStringLiteral("memberNumber"), memberNumber(person.id)},
        {QStringLiteral("avatarUrl"), person.avatarUrl.value_or(QString())},
        {QStringLiteral("colors"), colorList(color.colors)},
        {QStringLiteral("softColors"), colorList(color.soft())},
        {QStringLiteral("middleColor"), color.middle()},
        {QStringLiteral("attention"), attention},
        {QStringLiteral("isPrimary"), person.isPrimary},
        {QStringLiteral("isLinked"), person.isLinked()},
        {QStringLiteral("sharedWith"), person.sharedWith.value_or(QString())},
    };
}

QVariantList peopleView(const ActiveProfileState& state) {
    QVariantList people;
    for (const PatientProfile& person : state.profiles())
        people.append(personView(person, state));
    return people;
}

} // namespace zivazivu
