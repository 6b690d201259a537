// The units a dose is counted in: the key the server stores and its name in
// the current language, which is what a person reads.
#pragma once

#include <QString>
#include <QStringList>
#include <QVariantList>

namespace zivazivu {

class AppLocalizations;

// "cp", "ml", "mg", "pic", "ui", in the order the pickers offer them.
const QStringList& doseUnitKeys();
// Its place among doseUnitKeys(), without regard to case; -1 for another.
int doseUnitIndex(const QString& unit);
// The unit's name ("Tablette" for "cp"), matched without regard to case; a
// unit the choices lack is shown as it was stored.
QString doseUnitName(const QString& unit);
QString doseUnitName(const QString& unit, const AppLocalizations& t);
// The amount with its unit in the language's form for the number ("2
// Tabletten", "2,5 ml"); pieces and drops by their Romanian words too, and a
// tablet's form may tell it is a capsule, a sachet or a suppository. An empty
// unit gives the number alone.
QString doseAmount(double value, const QString& unit, const QString& form = {});
// The same in the language of `t`, its figure as `localeTag` writes it.
QString doseAmount(double value, const QString& unit, const QString& form,
                   const AppLocalizations& t, const QString& localeTag);
// {value, label} for each unit, for a picker.
QVariantList doseUnitChoices();

} // namespace zivazivu
