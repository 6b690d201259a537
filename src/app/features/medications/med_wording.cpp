/*
 * Chooses the texts shown on and beside a medicine box. Stored texts are trimmed first, so a blank
 * one counts as missing and a wording in the current language takes its place. Dose counts come
 * from dosesPerDay(), and scheduleLine() joins what doseText() and frequencyText() return. The
 * frequency choices use the same "2x/zi" form as the schedule draft, which lets them be found
 * again by plain comparison.
 */
#include "features/medications/med_wording.h"

#include "features/medications/med_schedule.h"
#include "l10n/t.h"
#include "models/dose_units.h"
#include "models/medication_entry.h"

#include <QRegularExpression>
#include <QVariantMap>

#include <algorithm>

namespace zivazivu {

using namespace Qt::StringLiterals;

namespace {

// For comparison only: "500 mg" and "500mg" become equal, but positions in the result no longer
// fit the original text.
QString squeezed(const QString& text) {
    static const QRegularExpression gaps(u"[\\s,]+"_s);
    return text.toLower().remove(gaps);
}

QString trimmedOr(const std::optional<QString>& text) {
    return text.value_or(QString()).trimmed();
}

} // namespace

// Cuts the strength off the end of the name. "Paracetamol 500 mg" with strength "500 mg" has 18 -
// 6 = 12 as its first cut, "500" is found at 12, and the trimmed left part is "Paracetamol".
QString shortName(const MedicationEntry& m) {
    const QString n = m.name.trimmed();
    const QString t = trimmedOr(m.strength);
    if (t.isEmpty())
        return n;
    const QString nq = squeezed(n);
    const QString tq = squeezed(t);
    // A name that does not end in the strength, or that consists of nothing else, is shown whole.
    if (tq.size() >= nq.size() || !nq.endsWith(tq))
        return n;
    qsizetype cut = std::clamp(n.size() - t.size(), qsizetype(0), n.size());
    const QString lower = n.toLower();
    const QString firstWord = t.toLower().split(QRegularExpression(u"\\s+"_s)).value(0);
    if (!firstWord.isEmpty()) {
        // Searches backwards from the estimated cut for the strength's first word. A hit at 0 is
        // not used, as it would leave no name.
        const qsizetype found = lower.lastIndexOf(firstWord, cut);
        if (found > 0)
            cut = found;
    }
    const QString result = n.left(cut).trimmed();
    return result.isEmpty() ? n : result;
}

// The typed form wins over the kind, and any kind not tested here gets the last wording.
QString boxFootnote(const MedicationEntry& m) {
    if (const QString form = trimmedOr(m.form); !form.isEmpty())
        return form;
    if (m.kind == u"supplement")
        return T()->mvSupliment();
    if (m.kind == u"infant_formula")
        return T()->mvLaptePraf();
    return T()->mvComprimate();
}

// Unlike the footnote, this may have nothing to say: a kind not tested here and without a purpose
// yields none.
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

// A schedule without an amount is worded as one dose; with neither, the text is empty. A missing
// unit falls back to "cp", as in ScheduleDraft.
QString doseText(const MedicationEntry& m) {
    if (!m.doseValue)
        return m.hasSchedule() ? T()->mr1Doza() : QString();
    return doseAmount(*m.doseValue, m.doseUnit.value_or(u"cp"_s), m.form.value_or(QString()));
}

// The count goes first, so words around it are lost here; givenFrequencyText() keeps them. A text
// without a count is shown as stored.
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

// The comparison ignores case, so "2X/zi" is worded, while "02x/zi" also counts as 2 but differs
// from "2x/zi" and is returned as typed.
QString givenFrequencyText(const std::optional<QString>& frequency) {
    const QString text = trimmedOr(frequency);
    const int n = dosesPerDay(frequency);
    // Only the form the app writes is its own to word: a text around it
    // ("2x/zi, dimineața și seara") tells more than the count.
    return n >= 1 && text.compare(frequencyForm(n), Qt::CaseInsensitive) == 0
               ? frequencyText(frequency)
               : text;
}

QVariantList frequencyChoices() {
    const auto t = T();
    const QString labels[] = {t->mdsODataPeZi(), t->mdsDe2OriPeZi(), t->mdsDe3OriPeZi(),
                              t->mdsDe4OriPeZi()};
    QVariantList choices;
    // The range must match the labels array and the loop in frequencyChoiceIndex().
    for (int n = 1; n <= 4; ++n)
        choices.append(QVariantMap{{u"value"_s, frequencyForm(n)}, {u"label"_s, labels[n - 1]}});
    return choices;
}

// Compares exactly, so the text must already be in normal form: "2x/zi" gives 1, "5x/zi" gives -1.
int frequencyChoiceIndex(const QString& frequency) {
    for (int n = 1; n <= 4; ++n)
        if (frequency == frequencyForm(n))
            return n - 1;
    return -1;
}

// An ended schedule shows its dose without the frequency; a running one joins both, or shows the
// frequency alone when the dose text is empty.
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
