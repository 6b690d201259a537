// The pregnancy screen's cards as QML draws them: every text in the current
// language, every colour and glyph resolved.
#pragma once

#include "features/pregnancy/pregnancy_guide.h"
#include "l10n/app_localizations.h"
#include "l10n/locale_format.h"
#include "models/condition_entry.h"
#include "models/pregnancy_overview.h"

#include <QColor>
#include <QVariantList>
#include <QVariantMap>

#include <optional>

namespace zivazivu {

QString milestoneKindLabel(const AppLocalizations& texts, MilestoneKind kind);
QColor milestoneKindColor(MilestoneKind kind);
QString milestoneKindIcon(MilestoneKind kind);

// {number, weekLine, sizeLine, blob, pills: [{label, value}], baby, body, tips}.
QVariantMap babyWeekView(const PregnancyWeek& week, const AppLocalizations& texts,
                         const LocaleFormat& format);

struct MilestoneState {
    bool done = false;
    bool open = false;
    int currentWeek = 1;
};

// {key, title, body, optional, kindLabel, kindColor, kindIcon, status
// ("done", "now", "past", "upcoming"), statusLabel, done, open, tinted,
// windowLine, canAdd}.
QVariantMap milestoneView(const PregnancyMilestone& milestone, const MilestoneState& state,
                          const std::optional<PregnancyInfo>& info, const AppLocalizations& texts,
                          const LocaleFormat& format);

// The tools row's subtitles, from the first log of each list.
QString kicksLine(const PregnancyOverview* overview, const AppLocalizations& texts);
QString contractionsLine(const PregnancyOverview* overview, const AppLocalizations& texts,
                         const LocaleFormat& format);

// {started, ended (or undefined), count (or undefined)} for the tool sheets.
QVariantList logViews(const std::vector<PregnancyLog>& logs);

} // namespace zivazivu
