// What the streak corner card says about the note that opened it.
#pragma once

#include <QDateTime>
#include <QString>

namespace zivazivu {

enum class StreakNote { symptom, mood, vitals, weight, dose };

struct StreakNoteInfo {
    StreakNote kind = StreakNote::mood;
    QString label; // chosen by the caller; may be empty
    QDateTime at;  // when the greeting was decided

    // The localized headline of the kind ("Mood noted").
    QString title() const;
};

} // namespace zivazivu
