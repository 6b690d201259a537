#include "features/medications/med_wording.h"

#include "features/medications/med_schedule.h"
#include "l10n/t.h"
#include "models/medication_entry.h"

#include <QHash>
#include <QRegularExpression>

#include <algorithm>

namespace zivazivu {

using namespace Qt::StringLiterals;

namespace {

QString squeezed(const QString& text) {
    static const QRegularExpression gaps(u"[\\s,]+"_s);
    return text.toLower().remove(gaps);
}

QString trimmedOr(const std::optional<QString>& text) {
    return text.value_or(QString()).trimmed();
}

enum class Piece { None, Tablet, Capsule, Sachet, Suppository, Drop };

// What a unit counts, by its Romanian word or abbreviation; a tablet's form
// may tell it is a capsule, a sachet or a suppository.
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
    if (piece != Piece::Tablet)
        return piece;
    if (form.contains(u"caps"_s))
        return Piece::Capsule;
    if (form.contains(u"plic"_s))
        return Piece::Sachet;
    if (form.contains(u"supozit"_s))
        return Piece::Suppository;
    return Piece::Tablet;
}

// A dose counted in pieces or drops reads in the language's form for its
// number; other units (mg, ml) are symbols that stand after any number.
QString countedDose(const QString& unit, const QString& form, double value) {
    const QString figure = doseFigure(value, appLocaleTag());
    switch (pieceOf(unit, form)) {
    case Piece::Tablet:
        return T()->mvDozaComprimate(value, figure);
    case Piece::Capsule:
        return T()->mvDozaCapsule(value, figure);
    case Piece::Sachet:
        return T()->mvDozaPlicuri(value, figure);
    case Piece::Suppository:
        return T()->mvDozaSupozitoare(value, figure);
    case Piece::Drop:
        return T()->mvDozaPicaturi(value, figure);
    case Piece::None:
        break;
    }
    return figure + u' ' + (unit == u"ui" ? u"UI"_s : unit);
}

} // namespace

QString shortName(const MedicationEntry& m) {
    const QString n = m.name.trimmed();
    const QString t = trimmedOr(m.strength);
    if (t.isEmpty())
        return n;
    const QString nq = squeezed(n);
    const QString tq = squeezed(t);
    if (tq.size() >= nq.size() || !nq.endsWith(tq))
        return n;
    qsizetype cut = std::clamp(n.size() - t.size(), qsizetype(0), n.size());
    const QString lower = n.toLower();
    const QString firstWord = t.toLower().split(QRegularExpression(u"\\s+"_s)).value(0);
    if (!firstWord.isEmpty()) {
        const qsizetype found = lower.lastIndexOf(firstWord, cut);
        if (found > 0)
            cut = found;
    }
    const QString result = n.left(cut).trimmed();
    return result.isEmpty() ? n : result;
}

QString boxFootnote(const MedicationEntry& m) {
    if (const QString form = trimmedOr(m.form); !form.isEmpty())
        return form;
    if (m.kind == u"supplement")
        return u"supliment"_s;
    if (m.kind == u"infant_formula")
        return T()->mvLaptePraf();
    return u"comprimate"_s;
}

std::optional<QString> purposeLabel(const MedicationEntry& m) {
    if (const QString purpose = trimmedOr(m.purpose); !purpose.isEmpty())
        return purpose;
    if (m.kind == u"supplement")
        return T()->masSupliment();
    if (m.kind == u"infant_formula")
        return T()->masLaptePraf();
    if (m.kind == u"other")
        return T()->mvProdus();
    return std::nullopt;
}

QString doseText(const MedicationEntry& m) {
    if (!m.doseValue)
        return m.hasSchedule() ? T()->mr1Doza() : QString();
    const QString unit = m.doseUnit ? m.doseUnit->toLower() : u"cp"_s;
    return countedDose(unit, m.form.value_or(QString()).toLower(), *m.doseValue);
}

QString frequencyText(const std::optional<QString>& frequency) {
    const int n = dosesPerDay(frequency);
    if (n == 1)
        return T()->mdsODataPeZi();
    if (n > 1)
        return T()->mvDeNOriPeZi(n);
    if (const QString text = trimmedOr(frequency); !text.isEmpty())
        return text;
    return T()->mdsFaraSchema();
}

QString scheduleLine(const MedicationEntry& m) {
    if (!m.hasSchedule())
        return m.isActive() ? T()->mvInInventarFaraSchema() : T()->mdsIncheiat();
    const QString d = doseText(m);
    if (!m.isActive())
        return T()->mvIncheiatD(d);
    const QString f = frequencyText(m.frequency);
    return d.isEmpty() ? f : d + u" · "_s + f;
}

} // namespace zivazivu
