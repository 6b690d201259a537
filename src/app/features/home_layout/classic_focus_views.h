// What the classic arrangement's focus cards draw of their records: the
// dark frame's colours and texts, the week's dose and step bars.
#pragma once

#include "features/home_layout/focus_cards.h"

#include <QColor>
#include <QVariantMap>

namespace zivazivu {

// `color` moved `share` of the way toward black.
QColor towardBlack(const QColor& color, double share);
// The frame's top, bottom and glow colours: the palette's last colour, that
// colour 60 % of the way to black and the palette's first.
QVariantMap darkFrameColors(const ConditionFocusData& data);
// "L", "M", "M", "J", "V", "S", "D" from Monday, in every language.
QString doseDayLetter(const DoseDay& day);

// {title, art, colors, name, count, countLabel, trend, trendText, last,
// conditionId}; trend is -1 for fewer symptoms, 0 the same, 1 more.
QVariantMap conditionFocusView(const AppLocalizations& t, const ConditionFocusData& data);
// {title, art, big, label, days [{fraction, letter, last}], caption}
QVariantMap treatmentFocusView(const AppLocalizations& t, const TreatmentData& data);
// {title, art, hasData, heading, body, steps, stepsLabel, bars [{fraction,
// reached}], sleep, heart, route}
QVariantMap fitnessFocusView(const AppLocalizations& t, const FitnessData& data);

} // namespace zivazivu
