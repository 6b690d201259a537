#include "features/medications/med_wording.h"

#include "features/medications/med_schedule.h"
#include "l10n/locale_format.h"
#include "l10n/t.h"
#include "models/medication_entry.h"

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

QString tabletWord(const QString& form, bool plural) {
    if (form.contains(u"caps"_s))
        return plural ? u"capsule"_s : T()->mvCapsula();
    if (form.contains(u"plic"_s))
        return plural ? u"plicuri"_s : u"plic"_s;
    if (form.contains(u"supozit"_s))
        return plural ? u"supozitoare"_s : u"supozitor"_s;
    return plural ? u"comprimate"_s : u"comprimat"_s;
}

QString unitWord(const QString& unit, const QString& form, bool plural) {
    if (unit == u"cp" || unit == u"comprimat" || unit == u"comprimate")
        return tabletWord(form, plural);
    if (unit == u"pic" || unit == u"picături")
        return plural ? T()->mvPicaturi() : T()->mvPicatura();
    if (unit == u"ui")
        return u"UI"_s;
    return unit;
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

QString doseNumber(double value) {
    return LocaleFormat::current().number(value, 0, 6);
}

QString doseText(const MedicationEntry& m) {
    if (!m.doseValue)
        return m.hasSchedule() ? T()->mr1Doza() : QString();
    const double v = *m.doseValue;
    const QString unit = m.doseUnit ? m.doseUnit->toLower() : u"cp"_s;
    const QString form = m.form.value_or(QString()).toLower();
    return doseNumber(v) + u' ' + unitWord(unit, form, v != 1.0);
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
