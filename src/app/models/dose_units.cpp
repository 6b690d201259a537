/*
 * Names dose units and writes dose amounts in a given language. An amount takes one of two paths:
 * tablets, capsules, sachets, suppositories and drops go to a localized phrase that depends on the
 * number, and other units are written as the figure followed by the unit's name. The overloads
 * without a localization argument use the current language and pass on to the ones that take it.
 */
#include "models/dose_units.h"

#include "l10n/t.h"
#include "models/medication_entry.h"

#include <QHash>
#include <QVariantMap>

namespace zivazivu {

using namespace Qt::StringLiterals;

namespace {

// None stands for units that aren't counted in pieces, such as "ml", and for unknown ones.
enum class Piece { None, Tablet, Capsule, Sachet, Suppository, Drop };

// What a unit counts, by its key or its Romanian word; a tablet's form may
// tell it is a capsule, a sachet or a suppository.
Piece pieceOf(const QString& unit, const QString& form) {
    static const QHash<QString, Piece> units{{u"cp"_s, Piece::Tablet},
                                             {u"comprimat"_s, Piece::Tablet},
                                             {u"comprimate"_s, Piece::Tablet},
                                             {u"capsulă"_s, Piece::Capsule},
                                             {u"capsule"_s, Piece::Capsule},
                                             {u"plic"_s, Piece::Sachet},
                                             {u"plicuri"_s, Piece::Sachet},
                                             {u"supozitor"_s, Piece::Suppository},
                                             {u"supozitoare"_s, Piece::Suppository},
                                             {u"pic"_s, Piece::Drop},
                                             {u"picătură"_s, Piece::Drop},
                                             {u"picături"_s, Piece::Drop}};
    const Piece piece = units.value(unit, Piece::None);
    // The form refines tablets only: "cp" with a form containing "caps" becomes a capsule, while
    // "ml" with the same form stays None.
    if (piece != Piece::Tablet)
        return piece;
    // Parts of words are matched, so singular, plural and longer descriptions all fit; the first
    // match wins. The form must already be in lower case, which doseAmount sees to.
    if (form.contains(u"caps"_s))
        return Piece::Capsule;
    if (form.contains(u"plic"_s))
        return Piece::Sachet;
    if (form.contains(u"supozit"_s))
        return Piece::Suppository;
    return Piece::Tablet;
}

} // namespace

const QStringList& doseUnitKeys() {
    // The order is relied on elsewhere: doseUnitName switches on these positions, so moving or
    // inserting a key means changing its cases too.
    static const QStringList keys{u"cp"_s, u"ml"_s, u"mg"_s, u"pic"_s, u"ui"_s};
    return keys;
}

int doseUnitIndex(const QString& unit) {
    return int(doseUnitKeys().indexOf(unit.toLower()));
}

QString doseUnitName(const QString& unit) {
    return doseUnitName(unit, *T());
}

QString doseUnitName(const QString& unit, const AppLocalizations& t) {
    switch (doseUnitIndex(unit)) {
    case 0:
        return t.mdsUnitateComprimat();
    case 1:
        return t.mdsUnitateMl();
    case 2:
        return t.mdsUnitateMg();
    case 3:
        return t.mdsUnitatePicatura();
    case 4:
        return t.mdsUnitateUi();
    // Reached with -1 for a unit outside the list, which is returned with its case unchanged.
    default:
        return unit;
    }
}

QString doseAmount(double value, const QString& unit, const QString& form) {
    return doseAmount(value, unit, form, *T(), appLocaleTag());
}

QString doseAmount(double value, const QString& unit, const QString& form,
                   const AppLocalizations& t, const QString& localeTag) {
    const QString figure = doseFigure(value, localeTag);
    // Both texts are lowered here because pieceOf compares exactly.
    switch (pieceOf(unit.toLower(), form.toLower())) {
    // The number goes in twice: the value for the language to choose its wording by, the figure as
    // the text to show.
    case Piece::Tablet:
        return t.mvDozaComprimate(value, figure);
    case Piece::Capsule:
        return t.mvDozaCapsule(value, figure);
    case Piece::Sachet:
        return t.mvDozaPlicuri(value, figure);
    case Piece::Suppository:
        return t.mvDozaSupozitoare(value, figure);
    case Piece::Drop:
        return t.mvDozaPicaturi(value, figure);
    case Piece::None:
        break;
    }
    const QString name = doseUnitName(unit.trimmed(), t);
    // An empty unit comes back from doseUnitName still empty, and the figure then stands without a
    // trailing space.
    return name.isEmpty() ? figure : figure + u' ' + name;
}

QVariantList doseUnitChoices() {
    QVariantList choices;
    // The labels are looked up anew at each call, so a list built before a change of language
    // keeps the old ones.
    for (const QString& key : doseUnitKeys())
        choices.append(QVariantMap{{u"value"_s, key}, {u"label"_s, doseUnitName(key)}});
    return choices;
}

} // namespace zivazivu
