/*
 * Evaluates the profile inputs once, in of, into a list of fields with a filled flag; the count,
 * the ratio and the missing fields are then derived from that list on each call. The age
 * calculation stands apart and uses the clock only for its default day.
 */
#include "features/profile/profile_completeness.h"

#include "core/clock.h"
#include "l10n/t.h"

#include <cmath>

namespace zivazivu {

ProfileCompleteness ProfileCompleteness::of(const Inputs& in) {
    const auto t = T();
    // Not-a-number, infinity, zero and negative heights all count as not filled.
    const bool height = in.heightCm && std::isfinite(*in.heightCm) && *in.heightCm > 0;
    ProfileCompleteness result;
    result.fields = {
        {QStringLiteral("photo"), t->acsPoza(), in.hasPhoto},
        {QStringLiteral("name"), t->lastName(), !in.lastName.trimmed().isEmpty()},
        {QStringLiteral("firstName"), t->firstName(), !in.firstName.trimmed().isEmpty()},
        {QStringLiteral("birth"), t->rsDataNasterii(), in.birth.has_value() && in.birth->isValid()},
        {QStringLiteral("gender"), t->rsGen(), in.gender != u"Nespecificat"},
        {QStringLiteral("nationality"), t->nsNationalitate(),
         in.nationality.has_value() && !in.nationality->isEmpty()},
        {QStringLiteral("height"), t->height(), height},
    };
    return result;
}

int ProfileCompleteness::done() const {
    return int(std::count_if(fields.cbegin(), fields.cend(),
                             [](const ProfileField& field) { return field.filled; }));
}

double ProfileCompleteness::ratio() const {
    // A result that was never filled by of has no fields, and the check avoids dividing by zero.
    // Three filled out of seven give about 0.43.
    return fields.isEmpty() ? 0.0 : double(done()) / double(fields.size());
}

QList<ProfileField> ProfileCompleteness::missing() const {
    QList<ProfileField> result;
    for (const ProfileField& field : fields) {
        if (!field.filled)
            result.append(field);
    }
    return result;
}

int ageFrom(QDate birth, std::optional<QDate> today) {
    const QDate now = today.value_or(Clock::instance().now().toLocalTime().date());
    int age = now.year() - birth.year();
    // The year difference is one too high until the birthday comes. Born on 29 February 2000, a
    // person is still 22 on 28 February 2023 and turns 23 on 1 March.
    if (now.month() < birth.month() || (now.month() == birth.month() && now.day() < birth.day()))
        --age;
    return age;
}

} // namespace zivazivu
