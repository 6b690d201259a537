/*
 * Moves a profile into editable fields and back, and tells whether the fields differ from what was
 * loaded. apply() fills the fields and keeps a normalised baseline, dirty() compares the two, and
 * toProfile() builds what a save sends. The height takes a separate way: apply() leaves it alone,
 * and it is compared with savedHeight.
 */
#include "pages/personal_info_form.h"

#include "features/profile/profile_completeness.h"

#include <QDateTime>

#include <cmath>

namespace zivazivu {
namespace {

// Stored values, not labels: they must not be translated.
const QStringList& storedGenders() {
    static const QStringList kGenders{u"Feminin"_qs, u"Masculin"_qs, u"Nespecificat"_qs};
    return kGenders;
}

std::optional<QString> nonEmpty(const std::optional<QString>& text) {
    return text && !text->isEmpty() ? text : std::nullopt;
}

} // namespace

// Takes the first ten characters as the date and accepts a longer text only if the whole is a
// valid date-time. "1990-05-12 08:30:00Z" gives 1990-05-12 with no zone shift, while "1990-05-12x"
// gives none.
std::optional<QDate> birthDateOf(const std::optional<QString>& text) {
    if (!text || text->size() < 10)
        return std::nullopt;
    const QDate date = QDate::fromString(text->left(10), u"yyyy-MM-dd"_qs);
    if (!date.isValid())
        return std::nullopt;
    if (text->size() == 10)
        return date;
    QString time = *text;
    if (time.at(10) != u'T' && time.at(10) != u' ')
        return std::nullopt;
    time[10] = u'T';
    if (!QDateTime::fromString(time, Qt::ISODateWithMs).isValid())
        return std::nullopt;
    return date;
}

std::optional<double> usableHeight(std::optional<double> height) {
    return height && std::isfinite(*height) && *height > 0 ? height : std::nullopt;
}

void PersonalInfoForm::apply(const Profile& profile) {
    lastName = profile.nume;
    firstName = profile.prenume;
    gender = storedGenders().contains(profile.gen) ? profile.gen : u"Nespecificat"_qs;
    nationality = nonEmpty(profile.nationality);
    bloodType = nonEmpty(profile.bloodType);
    avatarMediaId = profile.avatarMediaId;
    avatarUrl = profile.avatarUrl;
    birth = birthDateOf(profile.dataNasterii);
    Profile normalised = profile;
    // Written in the form birthText() uses; otherwise a received "1990-05-12T00:00:00" would
    // differ from "1990-05-12" and make an untouched form look changed.
    normalised.dataNasterii = birthText();
    normalised.nationality = nationality.value_or(QString(u""_qs));
    baseline = std::move(normalised);
}

std::optional<QString> PersonalInfoForm::birthText() const {
    return birth ? std::optional<QString>(birth->toString(u"yyyy-MM-dd"_qs)) : std::nullopt;
}

bool PersonalInfoForm::dirty() const {
    if (!baseline)
        return false;
    // Names are compared trimmed, as they are sent, so a trailing space is no change. For
    // nationality and blood type, none and empty count as equal.
    return lastName.trimmed() != baseline->nume || firstName.trimmed() != baseline->prenume ||
           birthText() != baseline->dataNasterii || gender != baseline->gen ||
           nationality.value_or(QString()) != baseline->nationality.value_or(QString()) ||
           bloodType.value_or(QString()) != baseline->bloodType.value_or(QString()) ||
           height != savedHeight;
}

Profile PersonalInfoForm::toProfile(QDate today) const {
    Profile profile;
    profile.nume = lastName.trimmed();
    profile.prenume = firstName.trimmed();
    // Computed anew from the birth date at each save; without a birth date no age is sent.
    profile.varsta = birth ? std::optional<qint64>(ageFrom(*birth, today)) : std::nullopt;
    profile.dataNasterii = birthText();
    profile.gen = gender;
    profile.nationality = nationality;
    profile.avatarMediaId = avatarMediaId;
    profile.bloodType = bloodType;
    return profile;
}

} // namespace zivazivu
