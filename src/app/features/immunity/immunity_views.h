// What the immune-state views show, as plain maps and lists for QML: texts
// in the current language, colours, and positions as fractions that the
// views scale to their width. Built anew from the data at each load.
#pragma once

#include "features/immunity/immunity_data.h"

#include <QVariantList>
#include <QVariantMap>

namespace zivazivu {

class AppLocalizations;
class LocaleFormat;

// The level's names, message, advice, colours and icon, with "index".
QVariantMap levelView(ImmunityLevel level, const AppLocalizations& t);
// The four phases in cycle order, each a levelView with "current".
QVariantList phaseViews(ImmunityLevel level, const AppLocalizations& t);
// Five rings, outermost first: "fraction" and "color".
QVariantList ringViews(ImmunityLevel level, const ImmunityRings& rings);
// The home card's view of the home layout's "immunity" data: "level" and
// "rings" (a "rings" that is no object reads as empty).
QVariantMap homeCardView(const QVariantMap& data, const AppLocalizations& t);

// The whole screen: "level", "phases", "luteal", "capacity" (null without
// one), "layers", "checkin", and one entry per layer visual.
QVariantMap immunityView(const ImmunityData& data, const AppLocalizations& t,
                         const LocaleFormat& format);

// The layer visuals.
QVariantMap statesView(const ImmunityStates& states, const AppLocalizations& t,
                       const LocaleFormat& format);
QVariantMap labsView(const ImmunityData& data, const AppLocalizations& t,
                     const LocaleFormat& format);
QVariantList signalViews(const ImmunityData& data, const AppLocalizations& t,
                         const LocaleFormat& format);
QVariantList medViews(const std::vector<ImmunityMed>& meds, const AppLocalizations& t);
QVariantMap symptomsView(const ImmunityData& data, const AppLocalizations& t,
                         const LocaleFormat& format);

// A spark line's present points as fractions: "points" (x from 0 at the
// first night to 1 at the last, y from 0 at the bottom of the range to 1 at
// its top), "baseline" (y of the baseline).
QVariantMap sparkView(const std::vector<std::optional<double>>& series, double baseline);

} // namespace zivazivu
