/*
 * Holds the choices for the next report and the loaded history, and turns both into the lists and
 * maps the page displays. Each change to the choices, the history or the open report ends in the
 * changed signal, on which the page reads the properties again. Generation runs from the choices
 * through ReportGenerator into ReportsLocalStore, then rereads the history and saves the file
 * through download. The report menu works on a copy held in m_open, and deletion waits in
 * m_deleting for confirmDelete. The coroutines check a shared alive flag after waiting, before
 * they touch the page again.
 */
#include "features/reports/reports_page_state.h"

#include "core/clock.h"
#include "core/secret_clipboard.h"
#include "features/reports/report_exporter.h"
#include "features/reports/reports_local_store.h"
#include "l10n/locale_format.h"
#include "l10n/t.h"
#include "state/active_profile_state.h"
#include "state/app_notice.h"
#include "state/profile_colors.h"

#include <algorithm>

namespace zivazivu {

namespace {

using namespace Qt::StringLiterals;

const QString kIcons = u"qrc:/Zivazivu/Features/Reports/assets/report/"_s;

QString fmtDay(const QDate& day) {
    return LocaleFormat::current().skeleton(day, u"yMMMd"_s);
}

QString fmtDateTime(const QDateTime& time) {
    return LocaleFormat::current().skeleton(time.toLocalTime(), u"yMMMdHHmm"_s);
}

// Gives an empty string for a key outside the table, which history() takes as the sign to leave
// the section out. For example, "parametri" becomes the folder in kIcons followed by "vitals.png".
QString iconOf(const QString& key) {
    static const QHash<QString, QString> names{{u"documente"_s, u"documents"_s},
                                               {u"simptome"_s, u"symptoms"_s},
                                               {u"parametri"_s, u"vitals"_s},
                                               {u"medicamente"_s, u"medications"_s},
                                               {u"conversatii"_s, u"conversations"_s},
                                               {u"antecedente"_s, u"home"_s},
                                               {u"medici"_s, u"doctors"_s}};
    const auto found = names.constFind(key);
    return found == names.cend() ? QString() : kIcons + *found + u".png"_s;
}

// Three keys have a wording of their own on the history cards; the rest use the label from the
// shared vocabulary.
QString shortLabelOf(const QString& key) {
    const auto t = T();
    if (key == u"parametri")
        return t->hdVitalsTitle();
    if (key == u"conversatii")
        return t->dsAsistent();
    if (key == u"antecedente")
        return t->rhcFamilie();
    return ReportIncludeKeys::labelOf(key);
}

QVariantList colorsOf(const std::vector<qint64>& argb) {
    QVariantList colours;
    // The low 32 bits are read as alpha, red, green, blue: 4282080219 is 0xFF3B5BDB, an opaque
    // blue. The values come as 64-bit integers because an opaque colour does not fit a signed
    // 32-bit one.
    for (qint64 value : argb)
        colours.append(QColor::fromRgba(QRgb(quint32(value))));
    // Callers get at least two colours; a lone stored colour is dropped for the default pair too.
    if (colours.size() < 2)
        colours = {QColor(0x3B, 0x5B, 0xDB), QColor(0x2F, 0x46, 0x77)};
    return colours;
}

// The stored reports of the active person; the primary person, or nobody,
// also sees those kept without a person.
QCoro::Task<std::vector<ReportRecord>> historyOfActive() {
    const std::optional<PatientProfile>& active = ActiveProfileState::instance().active();
    const bool withoutProfile = !active || active->isPrimary;
    // With nobody active the id is empty and listFor returns every report, whatever the flag. With
    // a primary person of id 3 it returns the reports of 3 and those without a person; with a
    // non-primary person of id 4, only those of 4.
    const std::optional<qint64> id = active ? std::optional<qint64>(active->id) : std::nullopt;
    co_return co_await ReportsLocalStore::listFor(withoutProfile, id);
}

} // namespace

ReportsPageState::ReportsPageState(QObject* parent)
    : ReportsPageState(ReportSources::server(), parent) {}

ReportsPageState::ReportsPageState(ReportSources sources, QObject* parent)
    : QObject(parent)
    , m_sources(std::move(sources)) {}

// Running coroutines hold their own copy of the pointer, so the flag they test outlives the page.
ReportsPageState::~ReportsPageState() {
    *m_alive = false;
}

// The range counts only for the custom period. generateNow checks this again itself, so a second
// call during a generation does nothing.
bool ReportsPageState::canGenerate() const {
    return !m_included.isEmpty() && !m_generating && (!custom() || rangeChosen());
}

bool ReportsPageState::allIncluded() const {
    for (const QString& key : ReportIncludeKeys::keys())
        if (!m_included.contains(key))
            return false;
    return true;
}

QVariantList ReportsPageState::periodPills() const {
    QVariantList pills;
    for (ReportPeriod period : kReportPeriods)
        pills.append(QVariantMap{{u"period"_s, int(period)},
                                 {u"label"_s, ReportPeriodLabel::label(period)},
                                 {u"selected"_s, period == m_period}});
    return pills;
}

QVariantList ReportsPageState::contentPills() const {
    QVariantList pills;
    // Fetched once, since labels() builds the whole map at each call.
    const QMap<QString, QString> labels = ReportIncludeKeys::labels();
    for (const QString& key : ReportIncludeKeys::keys())
        pills.append(QVariantMap{{u"key"_s, key},
                                 {u"label"_s, labels.value(key, key)},
                                 {u"selected"_s, m_included.contains(key)}});
    return pills;
}

QVariantList ReportsPageState::formatOptions() const {
    QVariantList options;
    for (ReportFormat format : kReportFormats)
        options.append(QVariantMap{{u"format"_s, int(format)},
                                   {u"label"_s, ReportFormatInfo::label(format)},
                                   {u"description"_s, ReportFormatInfo::description(format)},
                                   {u"selected"_s, format == m_format}});
    return options;
}

QString ReportsPageState::rangeText() const {
    if (!rangeChosen())
        return T()->rpNiciunIntervalAlesInca();
    return fmtDay(*m_rangeStart) + u" – "_s + fmtDay(*m_rangeEnd);
}

// Uses the range only while the period is custom, whereas rangeText shows a chosen range under any
// period.
QString ReportsPageState::periodSummary() const {
    if (!custom())
        return ReportPeriodLabel::label(m_period);
    return rangeChosen() ? fmtDay(*m_rangeStart) + u" – "_s + fmtDay(*m_rangeEnd)
                         : T()->rpIntervalNeales();
}

QString ReportsPageState::contentSummary() const {
    if (m_included.isEmpty())
        return T()->rpNimicSelectat();
    QStringList labels;
    const QMap<QString, QString> all = ReportIncludeKeys::labels();
    // Walks the canonical keys rather than m_included, whose order follows the user's clicks: a
    // section switched off and on again sits last there but keeps its place in this text.
    for (const QString& key : ReportIncludeKeys::keys())
        if (m_included.contains(key))
            labels.append(all.value(key, key));
    return T()->rpP1SectiuniIncluded(int(m_included.size()), labels.join(u", "_s));
}

QVariantMap ReportsPageState::stats() const {
    const auto t = T();
    QVariantMap stats{
        {u"count"_s, m_history ? QString::number(m_history->size()) : QString()},
        {u"selectionValue"_s, QString::number(m_included.size()) + u"/7"_s},
        {u"selectionCaption"_s,
         t->rpSectiuniP1P2(ReportPeriodLabel::label(m_period), formatLabel())},
    };
    if (m_history && !m_history->empty()) {
        // The store returns the newest first, so the front is the latest report.
        const ReportRecord& latest = m_history->front();
        const QDateTime when = latest.generatedAt.toLocalTime();
        stats[u"latestValue"_s] = LocaleFormat::current().skeleton(when, u"MMMd"_s);
        stats[u"latestCaption"_s] =
            LocaleFormat::current().date(when, u"HH:mm"_s) + u" · "_s + latest.periodLabel +
            u" · "_s + ReportFormatInfo::label(ReportFormatInfo::fromKey(latest.format));
    } else {
        stats[u"latestValue"_s] = QString();
        stats[u"latestCaption"_s] = t->rpNiciunulInca();
    }
    return stats;
}

// Makes exactly one card per record, in the order of m_history, because openReport takes a card's
// position as an index into it. Skipping or sorting cards here would open the wrong report.
QVariantList ReportsPageState::history() const {
    QVariantList cards;
    if (!m_history)
        return cards;
    QVariantList heading;
    for (const ReportTitle::Piece& piece : ReportTitle::current().pieces)
        heading.append(QVariantMap{{u"text"_s, piece.text},
                                   {u"accent"_s, piece.accent},
                                   {u"spaceBefore"_s, piece.spaceBefore}});
    for (const ReportRecord& record : *m_history) {
        // A record kept without structured data has its sections rebuilt from its text.
        const ReportData data = record.data ? *record.data : ReportData::fromText(record.content);
        QVariantList sections;
        for (const ReportSection& section : data.sections) {
            const QString icon = iconOf(section.key);
            if (icon.isEmpty())
                continue;
            sections.append(QVariantMap{{u"key"_s, section.key},
                                        {u"icon"_s, icon},
                                        {u"label"_s, shortLabelOf(section.key)},
                                        {u"count"_s, int(section.items.size())}});
        }
        // Stays an invalid variant when the report names no person.
        QVariant person;
        if (data.person)
            person = QVariantMap{{u"name"_s, data.person->name},
                                 {u"initials"_s, data.person->initials()},
                                 {u"colors"_s, colorsOf(data.person->colors)}};
        cards.append(QVariantMap{
            {u"title"_s, record.periodLabel},
            {u"heading"_s, heading},
            {u"formatLabel"_s, ReportFormatInfo::label(ReportFormatInfo::fromKey(record.format))},
            {u"subtitle"_s, T()->generatedWhen(fmtDateTime(record.generatedAt))},
            {u"person"_s, person},
            {u"sections"_s, sections}});
    }
    return cards;
}

QVariantMap ReportsPageState::menu() const {
    if (!m_open)
        return {};
    const auto t = T();
    // The report's own format becomes the primary action and is worded as a plain save; the others
    // are worded as saving in another format. A format key that is not known reads as text, so
    // text is then the primary one.
    const ReportFormat own = ReportFormatInfo::fromKey(m_open->format);
    QVariantList actions;
    for (ReportFormat format : kReportFormats) {
        const QString label = ReportFormatInfo::label(format);
        actions.append(QVariantMap{
            {u"format"_s, int(format)},
            {u"label"_s, format == own ? t->rpSalveazaP1(label) : t->rpSalveazaCaP1(label)},
            {u"primary"_s, format == own}});
    }
    return {{u"name"_s, m_open->name()},
            {u"formatLabel"_s, ReportFormatInfo::label(own)},
            {u"meta"_s,
             fmtDateTime(m_open->generatedAt) + u" · "_s + m_open->includedLabels.join(u", "_s)},
            {u"content"_s, m_open->content},
            {u"actions"_s, actions}};
}

// The task is not awaited: a QCoro coroutine starts at the call and runs on after its task object
// is dropped. loadHistory deals with its own read failures, as no caller would see them here.
void ReportsPageState::start() {
    loadHistory();
}

void ReportsPageState::choosePeriod(int period) {
    // The page sends back the number from periodPills. The cast relies on kReportPeriods listing
    // the enumerators in declaration order without gaps, so 0 to 4 are valid and 5 is ignored.
    if (period < 0 || period >= int(kReportPeriods.size()))
        return;
    const bool hadRange = rangeChosen();
    m_period = ReportPeriod(period);
    Q_EMIT changed();
    // Emitted after changed, when the page already shows the custom period. Choosing custom again
    // with a range in place does not ask for the picker.
    if (m_period == ReportPeriod::custom && !hadRange)
        Q_EMIT rangePickerRequested();
}

QString ReportsPageState::pickerFirst() const {
    const QDate today = Clock::instance().now().toLocalTime().date();
    return QDate(today.year() - 5, 1, 1).toString(Qt::ISODate);
}

QString ReportsPageState::pickerLast() const {
    return Clock::instance().now().toLocalTime().date().toString(Qt::ISODate);
}

QString ReportsPageState::pickerStart() const {
    const QDate today = Clock::instance().now().toLocalTime().date();
    // Without a chosen start, seven days before today: on the 20th it proposes the 13th.
    return m_rangeStart.value_or(today.addDays(-7)).toString(Qt::ISODate);
}

QString ReportsPageState::pickerEnd() const {
    return m_rangeEnd.value_or(Clock::instance().now().toLocalTime().date()).toString(Qt::ISODate);
}

QString ReportsPageState::endProposal(const QDateTime& first) const {
    const QDate end = m_rangeEnd.value_or(Clock::instance().now().toLocalTime().date());
    // Never earlier than the picked first day: with an end on the 10th and a first day on the
    // 14th, the proposal is the 14th.
    return std::max(end, first.toLocalTime().date()).toString(Qt::ISODate);
}

void ReportsPageState::setRange(const QDateTime& first, const QDateTime& last) {
    // Converted to local time before the date is taken, since the day may differ: 23:00 UTC on the
    // 4th is already the 5th at UTC+2.
    QDate start = first.toLocalTime().date();
    QDate end = last.toLocalTime().date();
    // An invalid day leaves the previous range as it was. Past this point both ends are set
    // together and in order, which rangeChosen and the summaries count on.
    if (!start.isValid() || !end.isValid())
        return;
    if (end < start)
        std::swap(start, end);
    m_rangeStart = start;
    m_rangeEnd = end;
    Q_EMIT changed();
}

void ReportsPageState::toggleKey(const QString& key) {
    // removeOne reports whether the key was there, so a single call both tests and removes it.
    if (!m_included.removeOne(key))
        m_included.append(key);
    Q_EMIT changed();
}

void ReportsPageState::toggleAll() {
    // A partial choice becomes the full one; only a full choice is cleared.
    m_included = allIncluded() ? QStringList() : ReportIncludeKeys::keys();
    Q_EMIT changed();
}

void ReportsPageState::chooseFormat(int format) {
    if (format < 0 || format >= int(kReportFormats.size()))
        return;
    m_format = ReportFormat(format);
    Q_EMIT changed();
}

void ReportsPageState::generate() {
    generateNow();
}

QCoro::Task<void> ReportsPageState::generateNow() {
    if (!canGenerate())
        co_return;
    // A copy in the coroutine's own frame, still readable after the page is destroyed. No member
    // may be touched after a co_await unless it reads true.
    const std::shared_ptr<bool> alive = m_alive;
    // Set before the first wait, so canGenerate refuses another run from here on.
    m_generating = true;
    Q_EMIT changed();
    std::optional<ReportRecord> made;
    try {
        std::optional<QDateTime> start;
        std::optional<QDateTime> end;
        if (m_rangeStart)
            start = m_rangeStart->startOfDay();
        if (m_rangeEnd)
            end = m_rangeEnd->startOfDay();
        const std::optional<PatientProfile>& active = ActiveProfileState::instance().active();
        const std::optional<qint64> profileId =
            active ? std::optional<qint64>(active->id) : std::nullopt;
        // The person, period, sections and format are copied before the wait, because the user can
        // change them while the report is being made. The record then describes the report that
        // was asked for.
        const ReportPeriod period = m_period;
        const QStringList included = m_included;
        const ReportFormat format = m_format;
        GeneratedReport report = co_await ReportGenerator::generateFull(
            period, start, end, included, ReportGenerator::activePerson(), m_sources);
        // Up to the next alive check only locals are used, so a report that finishes after the
        // page has closed is still added to the history.
        ReportRecord record = ReportGenerator::recordOf(std::move(report), period, included, format,
                                                        Clock::instance().now());
        record.profileId = profileId;
        co_await ReportsLocalStore::add(record);
        if (!*alive)
            co_return;
        // Read here rather than by loadHistory, which keeps a failure to itself.
        std::vector<ReportRecord> history = co_await historyOfActive();
        if (!*alive)
            co_return;
        m_history = std::move(history);
        Q_EMIT changed();
        // Set last, so the download below runs only when the report was made, stored and read
        // back.
        made = std::move(record);
    } catch (const std::exception& error) {
        qWarning("report generation failed: %s", error.what());
        if (*alive)
            snack(T()->rpNuSAPututGenera(), true);
    }
    // Outside the try, so a failed save is reported by download and not as a failed generation.
    // m_generating stays true meanwhile, which keeps the next generation waiting until the save
    // has ended.
    if (made && *alive)
        co_await download(*made, ReportFormatInfo::fromKey(made->format));
    // Checked again because the page may have closed during the download. The two returns inside
    // the try are taken only when it is gone, so they do not leave a living page stuck in
    // generating.
    if (*alive) {
        m_generating = false;
        Q_EMIT changed();
    }
}

// The record is taken by value: the coroutine outlives the call from saveOpen, whose local copy is
// gone by the time the export ends.
QCoro::Task<void> ReportsPageState::download(ReportRecord record, ReportFormat format) {
    const std::shared_ptr<bool> alive = m_alive;
    snack(T()->rpSePregatesteFisierul());
    try {
        const ReportExportResult result = co_await ReportExporter::export_(record, format);
        if (!*alive)
            co_return;
        // Cancelling the save is a result, not an error, and leaves the stored report in the
        // history.
        if (result.saveResult.cancelled)
            snack(T()->rpSalvareAnulataRaportulRamaneIn());
        else
            snack(T()->savedPath(result.saveResult.path.value_or(QString())));
    } catch (const FileNotWritten& refused) {
        if (*alive)
            snack(refused.message(), true);
    } catch (const std::exception& error) {
        qWarning("report export failed: %s", error.what());
        if (*alive)
            snack(T()->rpNuSAPututExporta(), true);
    }
}

// A failed read is logged and ends as an empty list, so historyLoaded still becomes true and the
// page does not wait forever. During a reload the old list stays in view until the new one
// replaces it.
QCoro::Task<void> ReportsPageState::loadHistory() {
    const std::shared_ptr<bool> alive = m_alive;
    std::vector<ReportRecord> records;
    try {
        records = co_await historyOfActive();
    } catch (const std::exception& error) {
        qWarning("the report history cannot be read: %s", error.what());
    }
    if (!*alive)
        co_return;
    m_history = std::move(records);
    Q_EMIT changed();
}

void ReportsPageState::openReport(int index) {
    if (!m_history || index < 0 || index >= int(m_history->size()))
        return;
    // A copy rather than an index, so the menu keeps its report when a reload replaces m_history.
    m_open = (*m_history)[std::size_t(index)];
    // Before menuRequested, so that menu() already has its content when the menu is asked to open.
    Q_EMIT changed();
    Q_EMIT menuRequested();
}

void ReportsPageState::closeMenu() {
    m_open.reset();
    Q_EMIT changed();
}

void ReportsPageState::saveOpen(int format) {
    if (!m_open || format < 0 || format >= int(kReportFormats.size()))
        return;
    // Copied first, because closeMenu empties m_open.
    const ReportRecord record = *m_open;
    closeMenu();
    download(record, ReportFormat(format));
}

void ReportsPageState::copyOpen() {
    if (!m_open)
        return;
    // Has to come before closeMenu, which drops the report and its text.
    SecretClipboard::copy(m_open->content);
    closeMenu();
    snack(T()->rpCopiatInClipboard());
}

void ReportsPageState::deleteOpen() {
    if (!m_open)
        return;
    // Kept apart from m_open, which closeMenu clears before the question is answered. The
    // question's text is also built before that, as it reads m_open.
    m_deleting = m_open;
    const QVariantMap question{
        {u"title"_s, T()->rpStergiRaportul()},
        {u"text"_s, T()->rpVaFiEliminatDin(m_open->name(), fmtDateTime(m_open->generatedAt))}};
    closeMenu();
    Q_EMIT deleteRequested(question);
}

void ReportsPageState::confirmDelete() {
    if (!m_deleting)
        return;
    const QString id = m_deleting->id;
    // Cleared before the deletion starts, so a second confirmation finds nothing to delete.
    m_deleting.reset();
    runDelete(id);
}

QCoro::Task<void> ReportsPageState::runDelete(QString id) {
    const std::shared_ptr<bool> alive = m_alive;
    try {
        co_await ReportsLocalStore::delete_(id);
    } catch (const std::exception& error) {
        qWarning("the report cannot be deleted: %s", error.what());
        if (*alive)
            snack(T()->ctsNuAmPututSterge(), true);
    }
    // Reloads after a failed deletion too, so the page shows what the store holds rather than what
    // was expected.
    if (*alive)
        co_await loadHistory();
}

void ReportsPageState::snack(const QString& text, bool error) {
    AppNotice::instance().show(text, error ? AppNotice::Tone::Error : AppNotice::Tone::Neutral);
}

} // namespace zivazivu

#include "moc_reports_page_state.cpp"
