// What the symptom screens show of a note, a coded reading and the
// statistics, as maps for QML. Texts are in the language given.
#pragma once

#include "features/symptoms/symptom_stats.h"
#include "l10n/app_localizations.h"
#include "models/symptom_entry.h"

#include <QDateTime>
#include <QVariantMap>

namespace zivazivu {

// id, name, subtitle, when, severity (null without one), color, hasDetails,
// note, photos [{id, url, source, heroTag}], hasNormalization and, with
// one, normalization (see normalizationView).
QVariantMap symptomCardView(const AppLocalizations& texts, const QString& localeTag,
                            const SymptomEntry& entry, const QDateTime& now);

// label, corrected (the user's), codes ["R51 Cefalee"], lines
// ["R51 · Cefalee"], chips (codes then the primary code's attributes),
// assertion (empty for none), wrote ("You wrote: …") and the button's
// label.
QVariantMap normalizationView(const AppLocalizations& texts, const QString& localeTag,
                              const SymptomEntry& entry);

// weekCount, weekUnit, top, average, averageColor, last.
QVariantMap symptomStatsView(const AppLocalizations& texts, const QString& localeTag,
                             const SymptomStats& stats, const QDateTime& now);

// The attribute formatters of the coded reading's chips.
QString symptomPatternText(const AppLocalizations& texts, const boost::json::value& value);
QString symptomUnitText(const AppLocalizations& texts, const boost::json::value& value);
QString symptomNumberText(const boost::json::value& value, const QString& localeTag);

} // namespace zivazivu
