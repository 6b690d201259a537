// Where on the body a symptom sits, found from keyword stems of Romanian
// words in its free-text name once case and diacritics are folded away.
#pragma once

#include <QMap>
#include <QString>

namespace zivazivu {

// In the order other screens list the regions.
enum class BodyRegion { head, neck, chest, abdomen, pelvis, back, arms, legs, skin, general };

inline constexpr BodyRegion kBodyRegions[] = {
    BodyRegion::head,   BodyRegion::neck,   BodyRegion::chest, BodyRegion::abdomen,
    BodyRegion::pelvis, BodyRegion::back,   BodyRegion::arms,  BodyRegion::legs,
    BodyRegion::skin,   BodyRegion::general};

// Lower-cased in the root locale, then ă â → a, î → i, ș ş → s, ț ţ → t;
// every other character (other accents too) is kept.
QString foldRomanian(const QString& text);

// foldRomanian, each run of white space as one blank, trimmed: two written
// forms name the same symptom when this gives the same text.
QString normalizeSymptomName(const QString& text);

// The region whose stem occurs first in the folded name (at one position,
// the region earlier in the table); general when no stem occurs.
BodyRegion inferBodyRegion(const QString& symptomName);

// Region labels in the current language, built at each call.
QMap<BodyRegion, QString> kBodyRegionLabels();

} // namespace zivazivu
