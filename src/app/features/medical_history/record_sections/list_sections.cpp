/*
 * Turns the entries of a record into ListSections whose rows hold finished, translated texts. A
 * builder starts with frame() for the count and the empty state, puts pointers to the entries in
 * display order where it sorts them, fills one SectionRow at a time and ends with markLast(). The
 * small text helpers return an empty string for missing data, and joined() drops those, so the
 * builders need no checks of their own. The snapshot's entries are never changed or reordered.
 */
#include "features/medical_history/record_sections/list_sections.h"

#include "features/medical_history/clinical_theme.h"
#include "features/medications/med_wording.h"
#include "l10n/t.h"
#include "models/dose_units.h"

#include <QStringList>

#include <algorithm>

namespace zivazivu {
namespace {

const QString kDot = QStringLiteral(" · ");

// Stands in for a missing date, so that undated entries sink to the end of a newest-first sort.
QDateTime floorDate() {
    return QDateTime(QDate(1900, 1, 1), QTime(0, 0));
}

// Returns the first date that is set, in the order given, so callers list the preferred one first.
// It takes pointers to the optionals to avoid copying them.
QDateTime firstOf(std::initializer_list<const std::optional<QDateTime>*> dates) {
    for (const auto* date : dates) {
        if (*date)
            return **date;
    }
    return floorDate();
}

QString trimmed(const std::optional<QString>& text) {
    return text ? text->trimmed() : QString();
}

// Leaves out the empty parts.
QString joined(const QStringList& parts) {
    QStringList kept;
    for (const QString& part : parts) {
        if (!part.isEmpty())
            kept.append(part);
    }
    // Because empty parts are gone by now, {"", "a", "", "b"} gives "a · b" without stray dots.
    return kept.join(kDot);
}

// An unknown date gives an empty text, which joined() then leaves out.
QString sinceMonth(const std::optional<QDateTime>& date, DatePrecision precision) {
    return date ? T()->sinceWhen(fmtMonthYear(*date, precision)) : QString();
}

// The source name counts only for an external entry; a blank name falls back to the general
// wording for another source.
QString outsideSource(bool external, const std::optional<QString>& source) {
    if (!external)
        return {};
    const QString name = trimmed(source);
    return name.isEmpty() ? T()->asDinAltaSursa() : name;
}

// Call it after the final push_back, since it flags whatever row is last at that moment. The check
// matters because back() on an empty vector is undefined.
void markLast(std::vector<SectionRow>& rows) {
    if (!rows.empty())
        rows.back().last = true;
}

// The frame of a section with entries, or of its empty state.
ListSection frame(int count, QString emptyText, QString emptyAction) {
    // The count is that of the entries, which can differ from the number of rows a builder adds.
    ListSection section;
    section.count = count;
    section.actionable = count > 0;
    section.emptyText = std::move(emptyText);
    section.emptyAction = std::move(emptyAction);
    return section;
}

// An unknown category gives an empty text, so it is left out of the subtitle.
QString categoryWord(const QString& category) {
    // The same words in every language.
    if (category == u"food")
        return QStringLiteral("aliment");
    if (category == u"medication")
        return QStringLiteral("medicament");
    if (category == u"environment")
        return QStringLiteral("mediu");
    if (category == u"biologic")
        return QStringLiteral("biologic");
    return {};
}

// A missing severity compares unequal to each word and ends in the empty text, which means no tag.
QString severityLabel(const std::optional<QString>& severity) {
    const auto t = T();
    if (severity == u"mild")
        return t->asUsoara();
    if (severity == u"moderate")
        return t->asModerata();
    if (severity == u"severe")
        return t->asSevera();
    return {};
}

// The frequency in the medicines' words where they know it ("2x/zi" is
// "twice a day"), else as it was typed.
QString doseLine(const MedicationEntry& m) {
    // A unit or form without a dose value is not shown; the line then has the frequency alone.
    const QString dose = m.doseValue ? doseAmount(*m.doseValue, m.doseUnit.value_or(QString()),
                                                  m.form.value_or(QString()))
                                     : QString();
    return joined({dose, givenFrequencyText(m.frequency)});
}

QString periodText(const MedicationEntry& m) {
    if (!m.startDate)
        return {};
    // A span needs both an end date and a medicine that is no longer active, so one still active
    // with an end date set reads as "since" its start.
    if (m.endDate && !m.isActive())
        return fmtSpan(*m.startDate, *m.endDate);
    return T()->sinceWhen(fmtDay(*m.startDate));
}

QString withNotes(QString text, const std::optional<QString>& notes) {
    if (notes && !notes->isEmpty())
        text += kDot + *notes;
    return text;
}

} // namespace

// Matches word stems in lower case, so endings and surrounding words don't matter: "Vindecat"
// counts through "vindec". A missing status is not resolved. The sorting and muting of conditions
// both depend on this.
bool isResolved(const std::optional<QString>& status) {
    const QString s = status.value_or(QString()).toLower();
    return s.contains(u"remis") || s.contains(u"vindec") || s.contains(u"resolved") ||
           s.contains(u"inactiv");
}

QString statusLabel(const QString& status) {
    const QString s = status.toLower();
    const auto t = T();
    // The words of the conditions screen, so that a status reads the same
    // on every screen: over is not in remission.
    if (s.contains(u"cron") || s.contains(u"chron"))
        return t->cdStatusChronic();
    // Must come before isResolved(), which accepts remission as well and would label it as
    // resolved.
    if (s.contains(u"remis"))
        return t->ipStareInRemisie();
    if (isResolved(status))
        return t->cdStatusResolved();
    // Must come after isResolved(), because "inactiv" contains "activ".
    if (s.contains(u"activ"))
        return t->cdStatusActive();
    // A status that matches none of the stems is shown as it was typed.
    return status;
}

ListSection conditionsSection(const std::vector<DiseaseEntry>& conditions) {
    const auto t = T();
    ListSection section =
        frame(int(conditions.size()), t->csNuExistaAfectiuniInregistrate(), t->csAdaugaAfectiune());
    std::vector<const DiseaseEntry*> order;
    // The pointers refer to the caller's vector and are used only within this call.
    for (const DiseaseEntry& c : conditions)
        order.push_back(&c);
    std::stable_sort(order.begin(), order.end(), [](const DiseaseEntry* a, const DiseaseEntry* b) {
        const bool ra = isResolved(a->status);
        const bool rb = isResolved(b->status);
        // When just one of the two is resolved, the other goes first.
        if (ra != rb)
            return !ra;
        // Newest first by onset, else by creation. An entry without onset created in 2023 thus
        // precedes one with onset in 2020.
        return firstOf({&a->onsetDate, &a->createdAt}) > firstOf({&b->onsetDate, &b->createdAt});
    });
    for (const DiseaseEntry* c : order) {
        SectionRow row;
        row.title = c->name;
        row.subtitle = joined({sinceMonth(c->onsetDate, c->onsetPrecision), trimmed(c->note)});
        // A non-blank trimmed text also proves that the status is set, which makes the dereference
        // below valid.
        if (!trimmed(c->status).isEmpty())
            row.tag = statusLabel(*c->status);
        row.muted = isResolved(c->status);
        section.rows.push_back(row);
    }
    markLast(section.rows);
    return section;
}

ListSection allergiesSection(const std::vector<AllergyEntry>& allergies, int pendingFacts) {
    const auto t = T();
    // With facts from the chat waiting, the empty state asks to confirm them instead of offering
    // to add an allergy.
    ListSection section =
        pendingFacts < 1
            ? frame(int(allergies.size()), t->recAllergiesEmpty(), t->recAllergyAdd())
            : frame(int(allergies.size()), t->asAiSpusInChat(pendingFacts), t->confirm());
    // Replaces the value from frame(), which looks at the count alone: no allergies and two
    // pending facts give a count of 0 but an actionable section.
    section.actionable = !allergies.empty() || pendingFacts != 0;
    std::vector<const AllergyEntry*> order;
    for (const AllergyEntry& a : allergies)
        order.push_back(&a);
    // Unresolved allergies come first, then each group goes by substance name without regard to
    // case.
    std::stable_sort(order.begin(), order.end(), [](const AllergyEntry* a, const AllergyEntry* b) {
        const bool ra = a->status == u"resolved";
        const bool rb = b->status == u"resolved";
        if (ra != rb)
            return !ra;
        return a->substance.toLower() < b->substance.toLower();
    });
    for (const AllergyEntry* a : order) {
        SectionRow row;
        row.title = a->substance;
        row.subtitle = joined({categoryWord(a->category),
                               a->kind == u"intolerance" ? t->recIntoleranceTag() : QString(),
                               trimmed(a->reaction), sinceMonth(a->onsetDate, a->onsetPrecision),
                               outsideSource(a->external, a->externalSource)});
        const bool resolved = a->status == u"resolved";
        // The resolved tag takes the place of the severity, so a resolved allergy no longer shows
        // how severe it was.
        row.tag = resolved ? t->recResolvedTag() : severityLabel(a->severity);
        row.muted = resolved;
        section.rows.push_back(row);
    }
    markLast(section.rows);
    return section;
}

ListSection immunizationsSection(const std::vector<ImmunizationEntry>& immunizations) {
    const auto t = T();
    ListSection section =
        frame(int(immunizations.size()), t->recImmunizationsEmpty(), t->recImmunizationAdd());
    std::vector<const ImmunizationEntry*> order;
    for (const ImmunizationEntry& i : immunizations)
        order.push_back(&i);
    std::stable_sort(
        order.begin(), order.end(),
        [](const ImmunizationEntry* a, const ImmunizationEntry* b) { return a->date > b->date; });

    // Finds the earliest next dose among those due; on equal dates the first in the order, the
    // more recent immunization, stays. The dereferences rely on nextDoseDue() being true only
    // where nextDoseDate is set.
    const ImmunizationEntry* due = nullptr;
    for (const ImmunizationEntry* i : order) {
        if (i->nextDoseDue() && (!due || *i->nextDoseDate < *due->nextDoseDate))
            due = i;
    }
    // This row is additional to the entry's own row below, so three immunizations with a dose due
    // give four rows and a count of 3.
    if (due) {
        SectionRow row;
        row.title = t->isUrmatoareaDozaP1(due->name);
        row.subtitle = fmtMonthYear(*due->nextDoseDate);
        row.tag = t->cdUpcoming();
        section.rows.push_back(row);
    }
    for (const ImmunizationEntry* i : order) {
        SectionRow row;
        row.title = i->name;
        QString dose;
        // Dose 2 of a series of 3 becomes "2/3" before it is put into words, and without a series
        // just "2". A series length without a dose number is not shown.
        if (i->doseNumber) {
            dose = QString::number(*i->doseNumber);
            if (i->seriesDoses)
                dose += u'/' + QString::number(*i->seriesDoses);
            dose = t->imDozaN(dose);
        }
        row.subtitle =
            joined({fmtMonthYear(i->date, i->datePrecision), dose, trimmed(i->administeredBy),
                    outsideSource(i->external, i->externalSource)});
        if (i->lotNumber && !i->lotNumber->isEmpty())
            row.tag = t->imLotN(*i->lotNumber);
        section.rows.push_back(row);
    }
    markLast(section.rows);
    return section;
}

ListSection medicationsSection(const std::vector<MedicationEntry>& medications) {
    const auto t = T();
    ListSection section = frame(int(medications.size()), t->msNuExistaTratamenteInregistrate(),
                                t->msAdaugaTratament());
    // Holds the activity and sort date, worked out once per medicine, so that the comparisons and
    // the rows use the same answer.
    struct Keyed {
        const MedicationEntry* entry;
        bool active;
        QDateTime key;
    };
    std::vector<Keyed> order;
    for (const MedicationEntry& m : medications) {
        const bool active = m.isActive();
        // An active medicine is placed by its start, another by its end, or by its start if it has
        // no end date.
        order.push_back(
            {&m, active, active ? firstOf({&m.startDate}) : firstOf({&m.endDate, &m.startDate})});
    }
    std::stable_sort(order.begin(), order.end(), [](const Keyed& a, const Keyed& b) {
        if (a.active != b.active)
            return a.active;
        return a.key > b.key;
    });
    for (const Keyed& k : order) {
        SectionRow row;
        row.leading = SectionRow::Leading::dot;
        row.active = k.active;
        row.title = k.entry->name;
        row.subtitle = doseLine(*k.entry);
        row.trailingText = periodText(*k.entry);
        row.muted = !k.active;
        section.rows.push_back(row);
    }
    markLast(section.rows);
    return section;
}

ListSection visitsSection(const HistorySnapshot& snapshot) {
    const auto t = T();
    const auto upcoming = snapshot.upcomingAppointments();
    const auto past = snapshot.pastAppointments();
    // The count covers both full lists, although at most three upcoming and five past visits
    // become rows.
    ListSection section = frame(int(upcoming.size() + past.size()),
                                t->vsNuExistaConsultatiiSauProgramari(), t->vsAdaugaProgramare());
    // Takes the first three in the order the snapshot gives them, without sorting again.
    for (size_t i = 0; i < std::min<size_t>(3, upcoming.size()); ++i) {
        const CalendarScheduledEvent& e = upcoming[i];
        SectionRow row;
        row.leading = SectionRow::Leading::dateBox;
        row.date = e.startTime;
        row.title = e.title;
        // A start at 09:30 with notes reads "09:30 · " and the notes, all placed within the
        // translated phrase.
        row.subtitle = t->vsProgramareCand(withNotes(e.startTime.toString(u"HH:mm"), e.notes));
        section.rows.push_back(row);
    }
    for (size_t i = 0; i < std::min<size_t>(5, past.size()); ++i) {
        const CalendarScheduledEvent& e = past[i];
        SectionRow row;
        row.leading = SectionRow::Leading::dateBox;
        row.date = e.startTime;
        row.past = true;
        row.title = e.title;
        // Where it was, as an imported visit names it.
        row.subtitle = withNotes(joined({t->vsConsultatieMica(), trimmed(e.details.organization),
                                         trimmed(e.details.practitioner)}),
                                 e.notes);
        // The age is measured from when the snapshot was loaded, not from the current time.
        row.trailingText = fmtAgo(e.startTime.toLocalTime().date(), snapshot.loadedAt);
        row.muted = true;
        section.rows.push_back(row);
    }
    markLast(section.rows);
    return section;
}

ListSection documentsSection(const std::vector<MedicalDocumentEntry>& documents,
                             const QDateTime& now) {
    const auto t = T();
    ListSection section =
        frame(int(documents.size()), t->dsNuExistaDocumenteIncarcate(), t->dsIncarcaDocument());
    std::vector<const MedicalDocumentEntry*> order;
    for (const MedicalDocumentEntry& d : documents)
        order.push_back(&d);
    std::stable_sort(order.begin(), order.end(),
                     [](const MedicalDocumentEntry* a, const MedicalDocumentEntry* b) {
                         // A document without a date of its own is placed by when it was added.
                         return firstOf({&a->documentDate, &a->createdAt}) >
                                firstOf({&b->documentDate, &b->createdAt});
                     });
    // The cap applies after sorting, so the six newest remain, while the count set by frame()
    // still includes the rest.
    for (size_t i = 0; i < std::min<size_t>(6, order.size()); ++i) {
        const MedicalDocumentEntry& d = *order[i];
        SectionRow row;
        row.title = d.title;
        const QString subtitle = joined({d.documentType.value_or(QString()),
                                         d.documentDate ? fmtDay(*d.documentDate) : QString()});
        // With neither type nor date the row still gets a subtitle, from a fixed text that does
        // not go through the translations.
        row.subtitle = subtitle.isEmpty() ? QStringLiteral("Document medical") : subtitle;
        row.files =
            d.attachments.empty() ? t->dsFaraFisier() : t->plFiles(int(d.attachments.size()));
        // Uses the caller's time, which keeps this function free of the clock.
        row.added = d.createdAt ? t->dsAdaugatP1(fmtAgo(d.createdAt->toLocalTime().date(), now))
                                : t->dsDocumentIncarcat();
        section.rows.push_back(row);
    }
    markLast(section.rows);
    return section;
}

} // namespace zivazivu
