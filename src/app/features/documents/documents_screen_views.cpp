// What the documents screen shows, built from its state at each read.
#include "features/documents/documents_screen_state.h"

#include "core/clock.h"
#include "features/conditions/condition_visuals.h"
#include "features/documents/doc_format.h"
#include "features/documents/pdf_first_page_images.h"
#include "features/medical_history/lab_report_views.h"
#include "l10n/locale_format.h"
#include "l10n/t.h"
#include "state/active_profile_state.h"

#include <algorithm>
#include <cmath>

namespace zivazivu {
namespace {

using namespace Qt::StringLiterals;

// The moment is turned into local time before it is formatted, so one stored as 22:30 UTC shows as
// the next day where clocks run two hours ahead. The skeleton names only the fields; their order
// and separators come from the locale.
QString day(const QDateTime& time) {
    return LocaleFormat::current().skeleton(time.toLocalTime(), u"yMMMd"_s);
}

// The colour of the lowest luminance (the later one on a tie), 15 % of the
// way towards black.
QColor deep(const QList<QColor>& colors) {
    // An empty list gives an invalid colour; front() below needs at least one element.
    if (colors.isEmpty())
        return {};
    // Relative luminance: each channel is first made linear from its sRGB value, then weighted by
    // how bright the eye sees it. The weights add up to 1, so a grey of 0.5 on every channel comes
    // out at about 0.21, not 0.5.
    const auto luminance = [](const QColor& c) {
        const auto channel = [](double v) {
            return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) +
               0.0722 * channel(c.blueF());
    };
    QColor darkest = colors.front();
    for (const QColor& c : colors)
        if (luminance(c) <= luminance(darkest))
            darkest = c;
    // Each channel keeps 85 %, so 200 of 255 becomes 170. Alpha is not passed on: the result is
    // opaque even for a translucent input.
    return QColor::fromRgbF(darkest.redF() * 0.85f, darkest.greenF() * 0.85f,
                            darkest.blueF() * 0.85f);
}

} // namespace

// The order of the checks is the rule: an error hides documents that are already loaded, and the
// later tests may read m_documents only because the missing list has returned by then.
QString DocumentsScreenState::body() const {
    if (m_error)
        return u"error"_s;
    if (!m_documents)
        return u"loading"_s;
    if (m_documents->empty())
        return u"empty"_s;
    // The same filtered list that cards() shows, so "list" means that there is at least one card.
    if (!shown(Clock::instance().now()).empty())
        return u"list"_s;
    // Reached only when documents exist but the filters leave none. Any condition, region or
    // period filter gives "noMatch", also together with a kind; "kindEmpty" is left for the kind
    // filter alone.
    return (m_condition || m_region || m_period) ? u"noMatch"_s : u"kindEmpty"_s;
}

// The first name appears only for an active person who is not the primary one; the primary person,
// or nobody active, gets the general title.
QString DocumentsScreenState::emptyTitle() const {
    const std::optional<PatientProfile>& person = ActiveProfileState::instance().active();
    if (person && !person->isPrimary)
        return T()->dsNiciunDocumentPentru(person->firstName());
    return T()->hsbNiciunDocument();
}

QString DocumentsScreenState::kindFilterLabel() const {
    return m_kind ? DocKindInfo::shortLabel(*m_kind) : QString();
}

QVariantList DocumentsScreenState::kindChoices() const {
    return documentFormKinds();
}

// The first chip's total counts every loaded document whatever filters are set. A count of zero is
// left out of the text, so a chip reads "label · 3" or just "label", while "count" still carries
// the 0.
QVariantList DocumentsScreenState::kindChips() const {
    const std::map<DocKind, int> counted = counts();
    const int total = m_documents ? int(m_documents->size()) : 0;
    const auto text = [](const QString& label, int count) {
        return count > 0 ? label + u" · "_s + QString::number(count) : label;
    };
    // -1 is what kindFilterKind() gives for no filter and what chooseKind() takes to show every
    // kind. This chip has no "color" key.
    QVariantList chips{QVariantMap{{u"kind"_s, -1},
                                   {u"text"_s, text(T()->chToate(), total)},
                                   {u"count"_s, total},
                                   {u"selected"_s, !m_kind}}};
    // Every kind gets its chip, also one without documents. An empty m_kind equals no kind, so
    // exactly one chip is selected: the first, or the chosen kind's.
    for (DocKind kind : kDocKinds) {
        const int count = counted.contains(kind) ? counted.at(kind) : 0;
        chips.append(QVariantMap{{u"kind"_s, int(kind)},
                                 {u"text"_s, text(DocKindInfo::shortLabel(kind), count)},
                                 {u"count"_s, count},
                                 {u"color"_s, DocKindInfo::color(kind)},
                                 {u"selected"_s, m_kind == kind}});
    }
    return chips;
}

// Always three pills in a fixed order; a "value" key is present only while that filter is set.
QVariantList DocumentsScreenState::pills() const {
    const auto t = T();
    QVariantMap condition{{u"filter"_s, u"condition"_s}, {u"label"_s, t->dfCondition()}};
    if (m_condition) {
        // The general label stands in first and stays when the conditions are not loaded or no
        // longer hold the chosen id, so a set filter still shows a value.
        condition[u"value"_s] = t->dfCondition();
        for (const ConditionEntry& c : m_conditions.value_or(std::vector<ConditionEntry>{}))
            if (c.id == *m_condition) {
                condition[u"value"_s] = c.name;
                condition[u"color"_s] = deep(conditionColor(c).colors);
            }
    }
    QVariantMap region{{u"filter"_s, u"region"_s}, {u"label"_s, t->dfBody()}};
    if (m_region)
        region[u"value"_s] = kBodyRegionLabels().value(*m_region);
    QVariantMap period{{u"filter"_s, u"period"_s}, {u"label"_s, t->dfPeriod()}};
    if (m_period)
        period[u"value"_s] = m_period->label();
    return {condition, region, period};
}

// Counts are taken over all loaded documents, not the filtered ones, so an option's count does not
// shrink when another filter is set. An unknown filter name gives an empty list.
QVariantList DocumentsScreenState::pickerOptions(const QString& filter) const {
    QVariantList options;
    const std::vector<MedicalDocumentEntry> all =
        m_documents.value_or(std::vector<MedicalDocumentEntry>{});
    if (filter == u"condition") {
        // A document counts once for each condition id it carries: one linked to two conditions
        // adds to both, and the counts may sum to more than the number of documents.
        std::map<qint64, int> counted;
        for (const MedicalDocumentEntry& entry : all)
            for (qint64 id : entry.conditionIds)
                ++counted[id];
        for (const ConditionEntry& c : m_conditions.value_or(std::vector<ConditionEntry>{})) {
            // Conditions without documents are not offered; at() below would throw for them.
            if (!counted.contains(c.id))
                continue;
            const ProfileColor palette =
                conditionPaletteFor(c.color, c.name, c.kind == u"pregnancy");
            options.append(QVariantMap{{u"value"_s, QString::number(c.id)},
                                       {u"label"_s, c.name},
                                       {u"count"_s, counted.at(c.id)},
                                       {u"color"_s, palette.colors.value(0)},
                                       {u"selected"_s, m_condition == c.id}});
        }
    } else if (filter == u"region") {
        // Documents without a region are not counted, so no option stands for them.
        std::map<BodyRegion, int> counted;
        for (const MedicalDocumentEntry& entry : all)
            if (const std::optional<BodyRegion> region = regionOf(entry))
                ++counted[*region];
        const QMap<BodyRegion, QString> labels = kBodyRegionLabels();
        // This list sets the order of the options. A region missing from it would never be
        // offered, even with documents counted for it.
        for (BodyRegion region :
             {BodyRegion::head, BodyRegion::neck, BodyRegion::chest, BodyRegion::abdomen,
              BodyRegion::pelvis, BodyRegion::back, BodyRegion::arms, BodyRegion::legs,
              BodyRegion::skin, BodyRegion::general})
            if (counted.contains(region))
                options.append(QVariantMap{{u"value"_s, QString::number(int(region))},
                                           {u"label"_s, labels.value(region)},
                                           {u"count"_s, counted.at(region)},
                                           {u"selected"_s, m_region == region}});
    } else if (filter == u"period") {
        // A document with neither date nor creation time enters as 1 January 2000,
        // documentWhen()'s fallback, and is counted in whichever offered period contains that day.
        std::vector<QDateTime> dates;
        for (const MedicalDocumentEntry& entry : all)
            dates.push_back(documentWhen(entry));
        // Read once, so that every period is measured against the same moment.
        const QDateTime now = Clock::instance().now();
        for (const DocPeriod& period : DocPeriod::optionsFor(dates)) {
            const auto count = std::count_if(dates.begin(), dates.end(), [&](const QDateTime& d) {
                return period.contains(d, now);
            });
            if (count > 0)
                options.append(QVariantMap{{u"value"_s, period.key()},
                                           {u"label"_s, period.label()},
                                           {u"count"_s, int(count)},
                                           {u"selected"_s, m_period == period}});
        }
    }
    return options;
}

QVariantMap DocumentsScreenState::thumbOf(const MedicalDocumentEntry& entry) const {
    const auto known = m_known.find(entry.id);
    // No entry in m_known means the files are still being found; an entry with an empty list means
    // there are none. The two must stay distinct, or a card would claim too early that it has no
    // file.
    if (known == m_known.end())
        return {{u"state"_s, u"pending"_s}};
    const std::vector<DocFile>& files = known->second;
    if (files.empty())
        return {{u"state"_s, u"none"_s}};
    const DocFile& first = files.front();
    return {{u"state"_s, first.isImage() ? u"image"_s : u"file"_s},
            {u"source"_s, docFileThumbSource(first)},
            {u"mark"_s, u"PDF"_s},
            {u"count"_s, int(files.size())}};
}

// Shared by the list and detail(), which adds its own keys to this map: a key changed here changes
// both.
QVariantMap DocumentsScreenState::cardOf(const MedicalDocumentEntry& entry) const {
    const DocKind kind = docKindOf(entry.documentType);
    QStringList meta{DocKindInfo::label(kind)};
    // Without this check an undated document would show documentWhen()'s fallback, 1 January 2000,
    // as if it were its date.
    if (entry.documentDate || entry.createdAt)
        meta.append(day(documentWhen(entry)));
    if (entry.issuer && !entry.issuer->isEmpty())
        meta.append(*entry.issuer);
    return {{u"id"_s, entry.id},
            {u"title"_s, entry.title},
            {u"kind"_s, int(kind)},
            {u"color"_s, DocKindInfo::color(kind)},
            {u"meta"_s, meta.join(u" · "_s)},
            {u"summary"_s, entry.summary.value_or(QString())},
            {u"thumb"_s, thumbOf(entry)}};
}

QVariantList DocumentsScreenState::cards() const {
    QVariantList cards;
    for (const MedicalDocumentEntry& entry : shown(Clock::instance().now()))
        cards.append(cardOf(entry));
    return cards;
}

QVariantMap DocumentsScreenState::detail() const {
    // Only the id of the open document is held and it is looked up at each read, so a reloaded
    // list leaves no stale pointer; an id no longer found gives an empty map.
    const MedicalDocumentEntry* entry = m_open ? find(*m_open) : nullptr;
    if (!entry)
        return {};
    const auto t = T();
    const DocKind kind = docKindOf(entry->documentType);
    QVariantMap detail = cardOf(*entry);
    detail[u"kindLabel"_s] = DocKindInfo::label(kind);
    if (entry->documentDate || entry->createdAt)
        detail[u"date"_s] = day(documentWhen(*entry));
    detail[u"issuer"_s] = entry->issuer.value_or(QString());
    const QString note = entry->note.value_or(QString());
    // A note equal to the summary is blanked, since the map already carries that text under
    // "summary".
    detail[u"note"_s] = note != entry->summary.value_or(QString()) ? note : QString();
    detail[u"hasAttachments"_s] = !entry->attachments.empty();
    const auto known = m_known.find(entry->id);
    detail[u"filesKnown"_s] = known != m_known.end();
    // Until the files are known the map has no "files", "preview" or "filesText"; "hasAttachments"
    // comes from the entry itself and is there already.
    if (known == m_known.end())
        return detail;
    const std::vector<DocFile>& files = known->second;
    QVariantList list;
    qint64 total = 0;
    bool allImages = !files.empty();
    for (const DocFile& file : files) {
        // A file of unknown size adds 0, so the total can be lower than the real one.
        total += file.size.value_or(0);
        allImages = allImages && file.isImage();
        list.append(QVariantMap{{u"source"_s, docFileThumbSource(file)},
                                {u"isImage"_s, file.isImage()},
                                {u"isPdf"_s, file.isPdf()}});
    }
    detail[u"files"_s] = list;
    if (files.empty())
        return detail;
    // "pages" needs several files that are all images. In a mixed set the first file decides: an
    // image followed by a PDF gives "image", the reverse gives "pdf".
    detail[u"preview"_s] = files.size() > 1 && allImages ? u"pages"_s
                           : files.front().isImage()     ? u"image"_s
                           : files.front().isPdf()       ? u"pdf"_s
                                                         : u"tile"_s;
    detail[u"firstSize"_s] = formatFileSize(files.front().size);
    QString filesText = files.size() > 1        ? t->ddsNFisiere(int(files.size()))
                        : files.front().isPdf() ? u"PDF"_s
                                                : t->acsPoza();
    if (const QString size = formatFileSize(total); !size.isEmpty())
        filesText += u" · "_s + size;
    detail[u"filesText"_s] = filesText;
    return detail;
}

QVariant DocumentsScreenState::labReport() const {
    // With no open document the end iterator stands for "no report", so both cases meet in the one
    // test below.
    const auto report = m_open ? m_labReports.find(*m_open) : m_labReports.end();
    return report == m_labReports.end() ? QVariant() : labReportValue(report->second);
}

QVariantList DocumentsScreenState::labValues() const {
    const auto report = m_open ? m_labReports.find(*m_open) : m_labReports.end();
    if (report == m_labReports.end())
        return {};
    QVariantList values;
    for (const LabResult& result : report->second.results()) {
        QString value = labValueText(result);
        // The unit follows only a result that has a value; otherwise the text from labValueText()
        // stands alone.
        if (result.value && result.unit && !result.unit->isEmpty())
            value += u' ' + fmtLabUnit(*result.unit);
        values.append(QVariantMap{{u"marker"_s, result.marker},
                                  {u"value"_s, value},
                                  {u"range"_s, fmtLabRange(result)},
                                  {u"outside"_s, isOutsideRange(result)}});
    }
    return values;
}

} // namespace zivazivu
