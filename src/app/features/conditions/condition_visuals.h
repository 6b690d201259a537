// What every view of a condition shares: the labels of its status, kind and
// link types, its colour, the icons and colours of kinds and link types, and
// the pregnancy arithmetic.
#pragma once

#include "l10n/app_localizations.h"
#include "models/condition_entry.h"
#include "state/profile_colors.h"

#include <QColor>
#include <QDate>
#include <QDateTime>
#include <QString>

#include <optional>

namespace zivazivu {

QString conditionStatusLabel(const AppLocalizations& texts, const ConditionEntry& entry);
QString conditionKindLabel(const AppLocalizations& texts, const QString& kind);
QString timelineTypeLabel(const AppLocalizations& texts, const QString& type);
// The count of a condition's links of one type, with the noun in its form.
QString linkCountLabel(const AppLocalizations& texts, const QString& type, int count);

// The stored key's entry; else pink for a pregnancy; else one of the eleven
// entries after "brand", chosen by a hash of the lower-cased name.
ProfileColor conditionPaletteFor(const std::optional<QString>& key, const QString& name,
                                 bool pregnancy);
ProfileColor conditionColor(const ConditionEntry& entry);

QString conditionKindIcon(const QString& kind);
QColor linkTypeColor(const QString& type);
QString linkTypeIcon(const QString& type);

// None without either date. `today` defaults to the current local day.
std::optional<PregnancyInfo> pregnancyFrom(const std::optional<QDateTime>& due,
                                           const std::optional<QDateTime>& start,
                                           std::optional<QDate> today = std::nullopt);
// The server's block, else for a pregnancy the one computed from its dates.
std::optional<PregnancyInfo> pregnancyOf(const ConditionEntry& entry,
                                         std::optional<QDate> today = std::nullopt);
// From 0 (280 or more days left) to 1 (the due date reached).
double pregnancyProgress(const PregnancyInfo& info);

} // namespace zivazivu
