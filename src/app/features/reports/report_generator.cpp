/*
 * Collects the chosen report sections one after another and writes each entry twice, as a line of
 * plain text and as a structured item for the drawn page. The generator fixes one time range, then
 * for each section a loader is awaited and its result goes to the matching writer, which fills a
 * shared pair of lines and items. A section that throws a standard exception is replaced by its
 * failure sentence and the next one follows. The finished report is then wrapped with its labels
 * and format into the record that is kept.
 */
#include "features/reports/report_generator.h"

#include "core/clock.h"
#include "core/log.h"
#include "features/documents/doc_kinds.h"
#include "features/family_history/family_history_rules.h"
#include "features/medications/med_wording.h"
#include "l10n/locale_format.h"
#include "l10n/t.h"
#include "services/family_care_api.h"
#include "services/history_api.h"
#include "services/symptoms_api.h"
#include "services/vitals_api.h"
#include "state/active_profile_state.h"
#include "state/profile_colors.h"

#include <QLocale>

#include <exception>

namespace zivazivu {

namespace {

using namespace Qt::StringLiterals;

const QString kDash = u" — "_s;
const QString kDot = u" · "_s;

// One section's lines and structured form, written as its items come.
struct SectionOut {
    ReportSection section;
    QStringList lines;
};

// The moment is moved to local time before the day is taken, so an entry from 23:30 UTC shows the
// next day's date two hours further east.
QString dayText(const QDateTime& time) {
    return LocaleFormat::current().skeleton(time.toLocalTime(), u"yMMMd"_s);
}

// Uses the fewest digits that read back as the same double and gives whole values a ".0": 5
// becomes "5.0" and 2.5 stays "2.5". Exponent forms are left alone, since a suffix after the
// exponent would not be a number.
QString shortest(double value) {
    QString text = QString::number(value, 'g', QLocale::FloatingPointShortest);
    if (!text.contains(u'.') && !text.contains(u'e'))
        text += u".0"_s;
    return text;
}

QString temperatureText(double value) {
    return QString::number(value, 'f', 1);
}

// Rounds to a whole percent, so 97.6 is written as 98.
QString saturationText(double value) {
    return QString::number(qRound64(value));
}

// Text of nothing but spaces counts as absent, so no line ends in a dash with nothing behind it;
// other text comes back trimmed.
std::optional<QString> nonBlank(const std::optional<QString>& text) {
    if (!text || text->trimmed().isEmpty())
        return std::nullopt;
    return text->trimmed();
}

// Empty parts are dropped before joining, so {"a", "", "b"} gives "a · b" without a doubled
// separator, and all-empty input gives an empty string.
QString joinNonEmpty(const QStringList& parts) {
    QStringList kept;
    for (const QString& part : parts)
        if (!part.isEmpty())
            kept.append(part);
    return kept.join(kDot);
}

void writeDocuments(SectionOut& out, const std::vector<MedicalDocumentEntry>& documents,
                    const ReportRange& range) {
    for (const MedicalDocumentEntry& document : documents) {
        // The document's own date wins over the date its entry was created. With neither, inRange
        // refuses the entry, which is why the value can be read without a check below.
        const auto when = document.documentDate ? document.documentDate : document.createdAt;
        if (!ReportGenerator::inRange(when, range))
            continue;
        const QString date = dayText(*when);
        const QString label = ReportGenerator::documentTypeLabel(document.documentType);
        out.lines.append(u"- "_s + document.title + u" ("_s + label + u")"_s + kDash + date);
        ReportItem item;
        item.title = document.title;
        item.date = date;
        item.tag = label;
        out.section.items.push_back(std::move(item));
    }
}

void writeSymptoms(SectionOut& out, const std::vector<SymptomEntry>& symptoms,
                   const ReportRange& range) {
    for (const SymptomEntry& symptom : symptoms) {
        if (!ReportGenerator::inRange(symptom.createdAt, range))
            continue;
        const QString date = dayText(symptom.createdAt);
        const auto note = nonBlank(symptom.note);
        QString line = u"- "_s + date + u": "_s + symptom.name;
        // Severity and note are independent: with both, the line reads date, name, "· intensitate
        // 6/10", then a dash and the note; a missing one leaves no trace.
        if (symptom.severity)
            line += u" · intensitate "_s + QString::number(*symptom.severity) + u"/10"_s;
        if (note)
            line += kDash + *note;
        out.lines.append(line);
        ReportItem item;
        item.title = symptom.name;
        item.date = date;
        item.note = note;
        item.severity = symptom.severity;
        out.section.items.push_back(std::move(item));
    }
}

// Only what was measured: a reading holds 0 for what it does not measure,
// which the report must not print as a value.
void writeVitals(SectionOut& out, const std::vector<VitalsEntry>& readings,
                 const ReportRange& range) {
    const auto t = T();
    for (const VitalsEntry& reading : readings) {
        if (!ReportGenerator::inRange(reading.measuredAt, range))
            continue;
        QStringList parts;
        // Filled side by side with parts: parts become the text line, metrics the labelled figures
        // of the page. A new measurement has to be added to both.
        std::vector<std::pair<QString, QString>> metrics;
        if (reading.pulse > 0) {
            const QString pulse = QString::number(reading.pulse);
            parts.append(u"puls "_s + pulse + u" bpm"_s);
            metrics.emplace_back(t->heartRate(), pulse + u" bpm"_s);
        }
        // Pressure is shown only as a pair, so a reading with just one of the two values leaves it
        // out.
        if (reading.systolic > 0 && reading.diastolic > 0) {
            const QString pressure =
                QString::number(reading.systolic) + u"/"_s + QString::number(reading.diastolic);
            parts.append(u"TA "_s + pressure);
            metrics.emplace_back(t->hdBloodPressure(), pressure);
        }
        if (reading.temperature > 0) {
            const QString temperature = temperatureText(reading.temperature);
            parts.append(u"temp "_s + temperature + u"°C"_s);
            // The text keeps its fixed form for its reader; the page shows the
            // figure as the interface's language writes it.
            metrics.emplace_back(t->hdTemperature(),
                                 LocaleFormat::current().number(reading.temperature, 1, 1) +
                                     u" °C"_s);
        }
        if (reading.spo2 > 0) {
            const QString saturation = saturationText(reading.spo2);
            parts.append(u"SpO2 "_s + saturation + u"%"_s);
            metrics.emplace_back(u"SpO2"_s, saturation + u"%"_s);
        }
        // A reading with nothing to show adds neither line nor item, so a section made only of
        // such readings counts as empty.
        if (parts.isEmpty())
            continue;
        const QString date = dayText(reading.measuredAt);
        out.lines.append(u"- "_s + date + u": "_s + parts.join(kDot));
        ReportItem item;
        // A reading has no name of its own, so its day serves as the title as well.
        item.title = date;
        item.date = date;
        for (const auto& [label, shown] : metrics)
            item.metrics.push_back({label, shown});
        out.section.items.push_back(std::move(item));
    }
}

// Takes no range: current and ended medicines are listed whatever period was chosen, and the
// line's suffix tells them apart.
void writeMedications(SectionOut& out, const std::vector<MedicationEntry>& medications) {
    for (const MedicationEntry& medication : medications) {
        const QString frequency = medication.frequency.value_or(QString());
        const bool active = medication.isActive();
        QString line = u"- "_s + medication.name;
        // The unit follows the number without a space, so a dose of 5 with unit "mg" reads
        // "5.0mg"; a unit without a value is not written.
        if (medication.doseValue)
            line +=
                u" "_s + shortest(*medication.doseValue) + medication.doseUnit.value_or(QString());
        if (!frequency.isEmpty())
            line += kDot + frequency;
        line += active ? u" (activ)"_s : u" (încheiat)"_s;
        out.lines.append(line);
        ReportItem item;
        item.title = medication.name;
        // The text keeps its fixed form for its reader; the page words the
        // dose and the frequency as the medicines screen does.
        item.subtitle = joinNonEmpty({medication.doseValue ? doseText(medication) : QString(),
                                      givenFrequencyText(frequency)});
        item.active = active;
        out.section.items.push_back(std::move(item));
    }
}

void writeConversations(SectionOut& out, const std::vector<chat::Conversation>& conversations,
                        const ReportRange& range) {
    for (const chat::Conversation& conversation : conversations) {
        // The last update counts before the creation time, so an old conversation continued within
        // the period is listed, under the later date.
        const QDateTime when = conversation.updatedAt.value_or(conversation.createdAt);
        if (!ReportGenerator::inRange(when, range))
            continue;
        const QString date = dayText(when);
        out.lines.append(u"- "_s + conversation.title + kDash + date);
        ReportItem item;
        item.title = conversation.title;
        item.date = date;
        out.section.items.push_back(std::move(item));
    }
}

// Writes one entry per condition, not per relative: a relative with two conditions appears twice,
// one with none not at all. The period plays no part here.
void writeFamilyHistory(SectionOut& out, const FamilyHistory& history) {
    for (const FamilyRelative& relative : history.relatives) {
        for (const FamilyCondition& condition : relative.conditions) {
            const QString relation = relationLabel(relative.relation);
            out.lines.append(u"- "_s + condition.name + kDash + relation);
            ReportItem item;
            item.title = condition.name;
            item.subtitle = relation;
            item.tag = condition.icd10Code;
            out.section.items.push_back(std::move(item));
        }
    }
}

void writeCareTeam(SectionOut& out, const std::vector<CareContact>& contacts) {
    for (const CareContact& contact : contacts) {
        const QString kind = contact.kindLabel();
        const QString subtitle = contact.subtitle();
        const QString phone = contact.phone.value_or(QString());
        out.lines.append(u"- "_s + contact.name + kDash + joinNonEmpty({kind, subtitle, phone}));
        ReportItem item;
        item.title = contact.name;
        if (!subtitle.isEmpty())
            item.subtitle = subtitle;
        // The address goes only into the page's note; the text line ends with the phone.
        const QString reach = joinNonEmpty({phone, contact.address.value_or(QString())});
        if (!reach.isEmpty())
            item.note = reach;
        item.tag = kind;
        out.section.items.push_back(std::move(item));
    }
}

// The fixed wording of one section: heading goes into the plain text and title into the structured
// form, while emptyText and failureText stand in for the entries in both.
struct SectionSpec {
    QString key;
    QString heading;
    QString title;
    QString emptyText;
    QString failureText;
};

// The order here is the order of sections in the report, whatever order they were picked in. Each
// key's index must agree with the chain in fill, or a heading would stand over another section's
// entries. The texts are looked up on every call rather than stored.
std::vector<SectionSpec> sectionSpecs() {
    const auto t = T();
    const QStringList& k = ReportIncludeKeys::keys();
    return {
        {k[0], u"DOCUMENTE"_s, t->commonDocuments(), t->rgNiciunDocumentInAceastaPerioada(),
         t->rgNuSAuPututIncarca()},
        {k[1], u"SIMPTOME"_s, t->imRingSymptoms(), t->rgNiciunSimptomNotatInAceasta(),
         t->rgNuSAuPututIncarca2()},
        {k[2], u"PARAMETRI VITALI"_s, t->qasParametriVitali(),
         t->rgNicioInregistrareInAceastaPerioada(), t->rgNuSAuPututIncarca3()},
        {k[3], u"MEDICAMENTE"_s, t->fpMedications(), t->rgNiciunMedicamentInregistrat(),
         t->rgNuSAuPututIncarca4()},
        {k[4], t->rgConversatiiCuAsistentul(), t->rgConversatiiCuAsistentul2(),
         t->rgNicioConversatieInAceastaPerioada(), t->rgNuSAuPututIncarca5()},
        {k[5], t->rgAntecedenteInFamilie(), t->fhsAntecedenteInFamilie(),
         t->rgNicioBoalaTrecutaLaParinti(), t->rgNuSAuPututIncarca6()},
        {k[6], u"MEDICI"_s, t->rsMedici(), t->rgNiciunMedicTrecut(), t->rgNuSAuPututIncarca7()},
    };
}

// The loader is awaited before the writer is called, so a failed load leaves out untouched. The
// parameters are references that must outlive every suspension, which holds because generateFull
// awaits the task in place. Any key that matches none of the first six is treated as the care
// team, so callers must pass only keys from sectionSpecs.
QCoro::Task<void> fill(SectionOut& out, const QString& key, const ReportSources& sources,
                       const ReportRange& range) {
    const QStringList& k = ReportIncludeKeys::keys();
    if (key == k[0])
        writeDocuments(out, co_await sources.documents(), range);
    else if (key == k[1])
        writeSymptoms(out, co_await sources.symptoms(), range);
    else if (key == k[2])
        writeVitals(out, co_await sources.vitals(), range);
    else if (key == k[3])
        writeMedications(out, co_await sources.medications());
    else if (key == k[4])
        writeConversations(out, co_await sources.conversations(), range);
    else if (key == k[5])
        writeFamilyHistory(out, co_await sources.familyHistory());
    else
        writeCareTeam(out, co_await sources.careTeam());
}

} // namespace

ReportSources ReportSources::server() {
    // The members are filled by position, so the lambdas must follow the order in which the struct
    // declares them.
    return {
        [] { return HistoryApi::listDocuments(); },
        [] { return SymptomsApi::listAll(); },
        [] { return VitalsApi::list(); },
        [] { return HistoryApi::listMedications(); },
        [] { return ChatApi::getConversations(200); },
        [] { return FamilyCareApi::familyHistory(); },
        [] { return FamilyCareApi::careTeam(true); },
    };
}

ReportRange ReportGenerator::rangeFor(ReportPeriod period,
                                      const std::optional<QDateTime>& customStart,
                                      const std::optional<QDateTime>& customEnd,
                                      const QDateTime& now) {
    switch (period) {
    case ReportPeriod::today:
        // Starts at local midnight when now is local, as generateFull passes it.
        return {QDateTime(now.date(), QTime(0, 0), now.timeSpec()), now};
    case ReportPeriod::days30:
        // 30 times 86400 seconds, counted back from the current instant rather than from midnight:
        // at 15:00 the range starts at 15:00 thirty days earlier, or an hour off across a clock
        // change.
        return {now.addSecs(-2592000), now};
    case ReportPeriod::days90:
        // 90 times 86400 seconds, counted the same way.
        return {now.addSecs(-7776000), now};
    case ReportPeriod::allTime:
        // Only the start is open; entries dated after now are still left out.
        return {std::nullopt, now};
    case ReportPeriod::custom:
        break;
    }
    // The end's time of day is dropped: 10 May 08:00 becomes 10 May 23:59:59.999 local time.
    // Without an end the range stops at now.
    const QDateTime upper =
        customEnd ? QDateTime(customEnd->toLocalTime().date(), QTime(23, 59, 59, 999)) : now;
    // The start is taken as given, not moved to midnight, and an absent one leaves the range open
    // below.
    return {customStart, upper};
}

bool ReportGenerator::inRange(const std::optional<QDateTime>& time, const ReportRange& range) {
    // An entry without a valid time is in no range, not even that of all time.
    if (!time || !time->isValid())
        return false;
    if (range.lower && *time < *range.lower)
        return false;
    return *time <= range.upper;
}

QString ReportGenerator::documentTypeLabel(const std::optional<QString>& documentType) {
    return DocKindInfo::label(docKindOf(documentType));
}

// The parameters are taken by value because the coroutine suspends while sections load, and the
// caller's own objects may be gone by then.
QCoro::Task<GeneratedReport>
ReportGenerator::generateFull(ReportPeriod period, std::optional<QDateTime> customStart,
                              std::optional<QDateTime> customEnd, QStringList included,
                              std::optional<ReportPerson> person, ReportSources sources) {
    // Read once, so the header's time and the upper bound of every section agree even when loading
    // is slow.
    const QDateTime now = Clock::instance().now().toLocalTime();
    const ReportRange range = rangeFor(period, customStart, customEnd, now);
    const auto t = T();

    QStringList includedLabels;
    // Labels follow the caller's order, while the sections below follow that of sectionSpecs.
    for (const QString& key : included)
        includedLabels.append(ReportIncludeKeys::labelOf(key));
    QStringList lines{
        u"RAPORT ZIVAZIVU"_s,
        u"Generat: "_s + LocaleFormat::current().date(now, u"d MMMM yyyy, HH:mm"_s),
        t->rgPerioadaP1(ReportPeriodLabel::label(period)),
        u"Include: "_s + includedLabels.join(u", "_s),
        QString(44, u'='),
    };

    GeneratedReport report;
    report.data.person = std::move(person);
    for (const SectionSpec& spec : sectionSpecs()) {
        if (!included.contains(spec.key))
            continue;
        // A fresh pair for each section keeps entries from running over into the next one.
        SectionOut out;
        out.section.key = spec.key;
        out.section.title = spec.title;
        bool failed = false;
        try {
            // Sections load strictly one after another, so the total wait is the sum of the single
            // waits.
            co_await fill(out, spec.key, sources, range);
        } catch (const std::exception& error) {
            qCDebug(lcApp) << "report section" << spec.key << "failed:" << error.what();
            failed = true;
        }
        lines.append(QString());
        lines.append(spec.heading);
        if (failed) {
            // With no items left, emptyText carries the failure sentence in the same place where
            // an empty section has its own.
            out.section.items.clear();
            out.section.emptyText = spec.failureText;
            lines.append(out.lines);
            lines.append(spec.failureText);
        } else if (out.section.items.empty()) {
            out.section.emptyText = spec.emptyText;
            lines.append(spec.emptyText);
        } else {
            lines.append(out.lines);
        }
        // Moved only now, because the branches above still read the section's items.
        report.data.sections.push_back(std::move(out.section));
    }
    // Lines are parted by single newlines and the text ends with one.
    report.text = lines.join(u'\n') + u'\n';
    co_return report;
}

std::optional<ReportPerson> ReportGenerator::activePerson() {
    // The wanted fields are copied out of the shared state, so the result does not change when
    // another profile becomes active later.
    const std::optional<PatientProfile>& active = ActiveProfileState::instance().active();
    if (!active)
        return std::nullopt;
    ReportPerson person;
    person.name = active->displayName;
    person.age = active->age;
    // An empty blood type is treated as unknown and left unset.
    if (active->bloodType && !active->bloodType->isEmpty())
        person.bloodType = active->bloodType;
    person.isPrimary = active->isPrimary;
    for (const QColor& colour : profileColorFor(*active).colors)
        person.colors.push_back(qint64(colour.rgba()));
    return person;
}

ReportRecord ReportGenerator::recordOf(GeneratedReport report, ReportPeriod period,
                                       const QStringList& included, ReportFormat format,
                                       const QDateTime& now) {
    ReportRecord record;
    // The id is the number of milliseconds since the epoch, so two records made with the same now
    // would share it.
    record.id = QString::number(now.toMSecsSinceEpoch());
    record.generatedAt = now.toLocalTime();
    record.periodLabel = ReportPeriodLabel::label(period);
    for (const QString& key : included)
        record.includedLabels.append(ReportIncludeKeys::labelOf(key));
    // The report was passed by value, so its text and data can be moved into the record without
    // copying.
    record.content = std::move(report.text);
    record.format = ReportFormatInfo::key(format);
    record.data = std::move(report.data);
    return record;
}

} // namespace zivazivu
