// The words, colours and number forms the immune state speaks on every
// surface: levels, lab kinds, medicine categories and notes, capacity
// drivers and the watch signals. Pure functions of the catalogue and the
// locale they are given, so that tables of cases can pin each language.
#pragma once

#include "features/immunity/immunity_data.h"

#include <QColor>
#include <QString>

#include <utility>

namespace zivazivu {

class AppLocalizations;
class LocaleFormat;

struct LevelLook {
    QColor color;
    QColor gradientStart;
    QColor gradientEnd;
    QString icon; // a glyph of the icon font
};

LevelLook levelLook(ImmunityLevel level);
QString levelLabel(ImmunityLevel level, const AppLocalizations& t);
QString levelClinical(ImmunityLevel level, const AppLocalizations& t);
QString levelMessage(ImmunityLevel level, const AppLocalizations& t);
QString levelAdvice(ImmunityLevel level, const AppLocalizations& t);

// Steps 1-5; none outside them.
std::optional<QColor> stressColor(qint64 step);

QString labName(const QString& kind, const AppLocalizations& t);
QString medCategoryLabel(const QString& category, const AppLocalizations& t);
QString medNote(const ImmunityMed& med, const AppLocalizations& t);
QColor effectColor(const QString& effect);
// A key outside the vocabulary reads as itself.
QString driverLabel(const QString& key, const AppLocalizations& t);

// The label and the icon glyph of a signal key.
std::pair<QString, QString> signalMeta(const QString& key, const AppLocalizations& t);
QString signalValue(const ImmunitySignal& signal, const LocaleFormat& format);
QString signalNote(const ImmunitySignal& signal, const AppLocalizations& t,
                   const LocaleFormat& format);

// No fraction digit for a whole number, exactly one otherwise (2.04 reads
// "2.0"), in the locale's decimal pattern.
QString fmtNum(double value, const LocaleFormat& format);
// Minutes as hours, " h " and two-digit minutes: 425 reads "7 h 05".
QString fmtSleep(double minutes);

} // namespace zivazivu
