/*
 * Sorts lab results into reports and works out what a report says about itself: its name, groups,
 * counts and formatted texts. groupLabReports buckets the results by document id or by day, dates
 * each report and hands it over with its results in id order. The counts rest on two predicates,
 * isJudged and isOutsideRange, whose agreement lets inRange be a plain subtraction. The formatting
 * functions keep no state of their own beyond compiled patterns and follow the current language
 * and locale where the text depends on them.
 */
#include "features/medical_history/lab_reports.h"

#include "features/medical_history/clinical_theme.h"
#include "features/medical_history/instant_sort.h"
#include "features/medical_history/ordered_buckets.h"
#include "features/medical_history/text_fold.h"
#include "l10n/locale_format.h"
#include "l10n/t.h"

#include <QHash>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace zivazivu {

using namespace Qt::StringLiterals;

bool isOutsideRange(const LabResult& result) {
    // A missing bound never puts a value outside, and a result without a number is never outside.
    return result.value && ((result.refLow && *result.value < *result.refLow) ||
                            (result.refHigh && *result.value > *result.refHigh));
}

bool isJudged(const LabResult& result) {
    return result.value && (result.refLow || result.refHigh);
}

LabReport::LabReport(std::optional<MedicalDocumentEntry> document, QDateTime date,
                     std::vector<LabResult> results)
    : m_document(std::move(document))
    , m_date(std::move(date))
    , m_results(std::move(results)) {}

const std::vector<LabResult>& LabReport::outside() const {
    // Filled at the first call through the mutable member; m_results does not change after
    // construction, so the cache cannot go stale.
    if (!m_outside) {
        m_outside.emplace();
        std::copy_if(m_results.begin(), m_results.end(), std::back_inserter(*m_outside),
                     isOutsideRange);
    }
    return *m_outside;
}

// The title is cut in two steps: "Lab X · Blood count - March" first loses "Lab X · " and then
// splits into "Blood count" and "March". A report without a document, or with a blank title, gets
// the generic translated name and no detail.
std::pair<QString, std::optional<QString>> LabReport::name() const {
    QString title = m_document ? m_document->title.trimmed() : QString();
    if (title.isEmpty())
        return {T()->rsAnalize(), std::nullopt};
    // A laboratory's name before " · " is dropped.
    if (const qsizetype dot = title.indexOf(u" · "_s); dot >= 0)
        title = title.mid(dot + 3).trimmed();
    // Whitespace is required on both sides, so a hyphen within a word, as in "Beta-HCG", does not
    // split the name. The Unicode option lets \s match a no-break space too.
    static const QRegularExpression kDash(u"\\s[-–—]\\s"_s,
                                          QRegularExpression::UseUnicodePropertiesOption);
    const QRegularExpressionMatch dash = kDash.match(title);
    if (dash.hasMatch())
        return {title.left(dash.capturedStart()).trimmed(),
                title.mid(dash.capturedEnd()).trimmed()};
    return {title, std::nullopt};
}

// std::map sorts by the enum's value, so the declaration order of LabGroup is the order on screen.
// Within a group the values keep the order of m_results.
std::map<LabGroup, std::vector<LabResult>> LabReport::byGroup() const {
    std::map<LabGroup, std::vector<LabResult>> groups;
    for (const LabResult& result : m_results)
        groups[labGroupOf(result)].push_back(result);
    return groups;
}

int LabReport::judged() const {
    return int(std::count_if(m_results.begin(), m_results.end(), isJudged));
}

int LabReport::inRange() const {
    // Every value outside its range is also judged, so the difference cannot go negative: 8 judged
    // with 2 outside leaves 6, and unjudged values count in neither.
    return judged() - int(outside().size());
}

int LabReport::pages() const {
    if (!m_document)
        return 0;
    // Attachments count only when the document has no files; the two are not added up.
    return int(m_document->files.empty() ? m_document->attachments.size()
                                         : m_document->files.size());
}

std::vector<LabReport> groupLabReports(const std::vector<LabResult>& labs,
                                       const std::vector<MedicalDocumentEntry>& documents) {
    // Holds pointers into the caller's list, which outlives this call. Should an id occur twice,
    // the later document wins.
    QHash<qint64, const MedicalDocumentEntry*> documentById;
    for (const MedicalDocumentEntry& document : documents)
        documentById.insert(document.id, &document);

    OrderedBuckets<qint64, LabResult> byDocument;
    OrderedBuckets<QDate, LabResult> byDay;
    for (const LabResult& lab : labs) {
        // The id alone decides here, so results whose document is not in the list still form a
        // report together, only without a document.
        if (lab.documentId)
            byDocument.add(*lab.documentId, lab);
        else
            byDay.add(lab.measuredAt.date(), lab); // the day as written, in no other zone
    }

    const auto byId = [](const LabResult& a, const LabResult& b) { return a.id < b.id; };
    std::vector<LabReport> reports;
    reports.reserve(byDocument.buckets().size() + byDay.buckets().size());
    for (auto& [id, results] : byDocument.buckets()) {
        const MedicalDocumentEntry* document = documentById.value(id);
        QDateTime date;
        if (document && document->documentDate) {
            date = *document->documentDate;
        } else {
            // Without a document date the earliest measurement dates the report. A bucket is
            // created together with its first item, so min_element has something to point at.
            date =
                std::min_element(results.begin(), results.end(), [](const auto& a, const auto& b) {
                    return a.measuredAt < b.measuredAt;
                })->measuredAt;
        }
        // Sorting has to happen before the vector is moved into the report, which promises its
        // results by ascending id.
        std::sort(results.begin(), results.end(), byId);
        reports.emplace_back(document ? std::optional(*document) : std::nullopt, date,
                             std::move(results));
    }
    for (auto& [day, results] : byDay.buckets()) {
        std::sort(results.begin(), results.end(), byId);
        // A day has no time of its own, so the report is dated at the start of that day in local
        // time.
        reports.emplace_back(std::nullopt, day.startOfDay(), std::move(results));
    }
    sortByInstant(
        reports, [](const LabReport& r) { return r.date(); }, TimeOrder::newestFirst);
    return reports;
}

QString labReportSubtitle(const LabReport& report) {
    const std::optional<QString> detail = report.name().second;
    const QString day = fmtDay(report.date());
    return detail ? *detail + u" · "_s + day : day;
}

QString fmtLab(double x) {
    // Rounds to thousandths first, so 3.14159 becomes 3.142 and the zero test below sees the value
    // as it will be shown.
    const double rounded = std::round(x * 1000) / 1000;
    // A tiny negative rounds to zero, which has no sign.
    return LocaleFormat::current().number(rounded == 0 ? 0.0 : rounded, 0, 3);
}

QString labValueText(const LabResult& result) {
    return result.value ? fmtLab(*result.value) : result.valueText.value_or(QString());
}

QString fmtLabRange(const LabResult& result) {
    if (result.refLow && result.refHigh)
        return fmtLab(*result.refLow) + u'–' + fmtLab(*result.refHigh);
    if (result.refLow)
        return u"≥ "_s + fmtLab(*result.refLow);
    if (result.refHigh)
        return u"≤ "_s + fmtLab(*result.refHigh);
    return {};
}

QString fmtLabUnit(const QString& unit) {
    // The word boundary keeps the 3 of "m30" from being read as a power, while "mm3" becomes
    // "mm³".
    static const QRegularExpression kCubic(u"(mm|cm|m)3\\b"_s,
                                           QRegularExpression::UseUnicodePropertiesOption);
    // The u must start the text or follow a non-letter, which the first group captures so that the
    // replacement can put it back: "/uL" becomes "/µL".
    static const QRegularExpression kMicro(u"(^|[^a-zA-Z])u(m|mol|g|l|L|UI)"_s,
                                           QRegularExpression::UseUnicodePropertiesOption);
    QString text = unit;
    text.replace(u"^3"_s, u"³"_s).replace(u"^6"_s, u"⁶"_s).replace(u"^9"_s, u"⁹"_s);
    text.replace(kCubic, u"\\1³"_s);
    text.replace(kMicro, u"\\1µ\\2"_s);
    return text;
}

QString labReportInitial(const LabReport& report) {
    if (!report.document())
        return {};
    static const QRegularExpression kSpace(u"\\s+"_s,
                                           QRegularExpression::UseUnicodePropertiesOption);
    // A document with a blank title still gets an initial, that of the generic name.
    const QStringList words = report.name().first.split(kSpace, Qt::SkipEmptyParts);
    return words.isEmpty() ? QString() : firstGrapheme(words.first()).toUpper();
}

} // namespace zivazivu
