// The time labels of symptom notes: "today, 08:05", "yesterday, 21:05" or
// the date with the time. Yesterday is the calendar day before today, so a
// day of 23 or 25 hours at a change of clocks keeps its notes.
#pragma once

#include "l10n/app_localizations.h"

#include <QDateTime>
#include <QString>

namespace zivazivu {

// The history card's: the date in the language's short form ("yMMMd").
QString symptomCardTime(const AppLocalizations& texts, const QString& localeTag,
                        const QDateTime& time, const QDateTime& now);
// The viewer's: the date in its long form with the weekday ("yMMMMEEEEd").
QString symptomViewerTime(const AppLocalizations& texts, const QString& localeTag,
                          const QDateTime& time, const QDateTime& now);

} // namespace zivazivu
