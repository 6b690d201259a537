// What the personal information page holds and compares: the form's
// values, the profile they were last loaded from or saved as, and the
// profile a save sends.
#pragma once

#include "models/profile.h"

#include <QDate>
#include <QString>

#include <optional>

namespace zivazivu {

// The date part of a "yyyy-MM-dd" text, or of a date-time whose zone is
// ignored, as written; none for any other text.
std::optional<QDate> birthDateOf(const std::optional<QString>& text);
// A height that is a finite number above 0, else none.
std::optional<double> usableHeight(std::optional<double> height);

struct PersonalInfoForm {
    QString lastName;
    QString firstName;
    std::optional<QDate> birth;
    QString gender = QStringLiteral("Nespecificat");
    std::optional<QString> nationality;
    std::optional<QString> bloodType;
    std::optional<double> height;
    std::optional<double> savedHeight;
    std::optional<qint64> avatarMediaId;
    std::optional<QString> avatarUrl;
    std::optional<Profile> baseline;

    // The profile's values as received; the baseline holds them normalised.
    void apply(const Profile& profile);
    // Unsaved changes against the baseline; none without one. The photo
    // takes no part: it is stored at once.
    bool dirty() const;
    std::optional<QString> birthText() const;
    // What a save sends: trimmed names, the age on `today`, no avatar URL.
    Profile toProfile(QDate today) const;
};

} // namespace zivazivu
