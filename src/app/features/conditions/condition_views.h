// A condition and its linked items as the views draw them: every text
// already in the current language, every colour resolved.
#pragma once

#include "l10n/app_localizations.h"
#include "l10n/locale_format.h"
#include "models/condition_entry.h"
#include "models/condition_timeline_item.h"

#include <QVariantList>
#include <QVariantMap>

#include <vector>

namespace zivazivu {

// {entry, id, name, kindIcon, subtitle, dates, note, colors, accent,
// isActive, pregnancy: {week, line, progress, hero...} or null,
// opensPregnancy (an ongoing pregnancy opens the companion), chips}.
QVariantMap conditionView(const ConditionEntry& entry, const AppLocalizations& texts,
                          const LocaleFormat& format);
QVariantList conditionViews(const std::vector<ConditionEntry>& entries,
                            const AppLocalizations& texts, const LocaleFormat& format);

// {item, id, type, title, icon, color, line, upcoming}.
QVariantMap timelineRowView(const ConditionTimelineItem& item, const AppLocalizations& texts,
                            const LocaleFormat& format);
// The rows grouped under month headings in the server's order: a heading
// {heading} before each dated item whose month differs from the last one.
QVariantList timelineRows(const std::vector<ConditionTimelineItem>& items,
                          const AppLocalizations& texts, const LocaleFormat& format);

// {week, line, progress, weekNumber, weekWord, weekDay, trimester,
// trimesterNumber, due, dueOn}: what PregnancyHero draws.
QVariantMap pregnancyView(const PregnancyInfo& pregnancy, const AppLocalizations& texts,
                          const LocaleFormat& format);

// The colours of a gradient, for QML.
QVariantList gradientColors(const QList<QColor>& colors);

} // namespace zivazivu
