// How complete the account holder's personal information is: seven fields
// of equal weight, in a fixed order, and the age beside the birth date.
#pragma once

#include <QDate>
#include <QList>
#include <QString>

#include <optional>

namespace zivazivu {

struct ProfileField {
    QString key;
    QString label;
    bool filled = false;
};

struct ProfileCompleteness {
    struct Inputs {
        std::optional<QDate> birth;
        QString gender;
        bool hasPhoto = false;
        std::optional<double> heightCm;
        std::optional<QString> nationality;
        // The raw texts of the two inputs; trimmed here.
        QString lastName;
        QString firstName;
    };

    // The labels come from the catalogue of the current language.
    static ProfileCompleteness of(const Inputs& inputs);

    int done() const;
    double ratio() const;
    bool complete() const { return done() == fields.size(); }
    QList<ProfileField> missing() const;

    QList<ProfileField> fields;
};

// Completed years from `birth` to `today` (the local date by default); a
// birth date after today gives a negative number.
int ageFrom(QDate birth, std::optional<QDate> today = std::nullopt);

} // namespace zivazivu
