/*
 * Fetches one condition's summary and turns it into texts and rows for QML. Each load takes a new
 * request number, and an answer is stored only while its number is the newest; the changed signal
 * then makes QML read the properties again. The chips need just a summary, while the text,
 * highlights, next steps and footer also need its written part, and the message speaks where that
 * part is absent.
 */
#include "features/conditions/condition_summary_state.h"

#include "core/error_text.h"
#include "l10n/locale_format.h"
#include "l10n/t.h"
#include "services/conditions_api.h"
#include "theme/glyphs.h"

#include <QLoggingCategory>
#include <QPointer>

namespace zivazivu {

using namespace Qt::StringLiterals;

namespace {

Q_LOGGING_CATEGORY(lcSummary, "zivazivu.conditions.summary")

QString day(const QDateTime& time) {
    // Converted first so that the day is the user's own: 23:30 UTC on 4 March reads as 5 March at
    // UTC+2.
    return LocaleFormat::current().skeleton(time.toLocalTime(), u"MMMd"_s);
}

} // namespace

ConditionSummaryState::ConditionSummaryState(QObject* parent)
    : QObject(parent) {}

void ConditionSummaryState::load(qint64 conditionId, bool refresh) {
    run(conditionId, refresh, ++m_latest);
}

QCoro::Task<void> ConditionSummaryState::run(qint64 conditionId, bool refresh, quint64 request) {
    QPointer<ConditionSummaryState> self(this);
    if (refresh) {
        m_refreshing = true;
        Q_EMIT changed();
    }
    std::optional<ConditionSummary> answer;
    try {
        answer = co_await ConditionsApi::summary(conditionId, refresh);
    } catch (...) {
        qCInfo(lcSummary).noquote()
            << "the summary could not be read:" << errorText(std::current_exception());
    }
    // The object may be gone after the wait, so self is tested before m_latest is read. If request
    // 1 answers after request 2 has started, it is dropped and leaves m_refreshing for request 2
    // to clear.
    if (!self || request != m_latest)
        co_return;
    if (answer) {
        m_summary = std::move(answer);
        m_failed = false;
    } else if (!m_summary) {
        // Reached only with no summary to show; a failed rewrite keeps the earlier one on the
        // card.
        m_failed = true;
    }
    m_refreshing = false;
    Q_EMIT changed();
}

QVariantList ConditionSummaryState::chips() const {
    if (!m_summary)
        return {};
    static const Glyphs glyphs;
    const auto t = T();
    QVariantList chips{QVariantMap{{u"icon"_s, glyphs.fileText},
                                   {u"text"_s, t->plDocuments(int(m_summary->documents.size()))},
                                   {u"tone"_s, u"muted"_s}}};
    // Without labs there is no chip, since none out of range would read as a good result. With 12
    // labs and 2 out of range, the chip warns and counts the 2.
    if (m_summary->labsTotal > 0) {
        const bool out = m_summary->labsOutOfRange > 0;
        chips.append(QVariantMap{{u"icon"_s, glyphs.flask},
                                 {u"text"_s, out ? t->cdSummaryLabsOut(m_summary->labsOutOfRange)
                                                 : t->cdSummaryLabsOk()},
                                 {u"tone"_s, out ? u"warning"_s : u"ok"_s}});
    }
    if (m_summary->nextEvent)
        chips.append(QVariantMap{{u"icon"_s, glyphs.calendar},
                                 {u"text"_s, t->cdSummaryNextEvent() + u": "_s +
                                                 m_summary->nextEvent->title + u" · "_s +
                                                 day(m_summary->nextEvent->date)},
                                 {u"tone"_s, u"accent"_s}});
    return chips;
}

QString ConditionSummaryState::text() const {
    return hasText() ? m_summary->ai->summary : QString();
}

QVariantList ConditionSummaryState::highlights() const {
    QVariantList list;
    if (!hasText())
        return list;
    // The colon and the dot are part of their runs, so QML can set the three side by side; an
    // undated highlight gets an empty last run.
    for (const SummaryHighlight& h : m_summary->ai->highlights)
        list.append(QVariantMap{{u"label"_s, h.label + u": "_s},
                                {u"value"_s, h.value},
                                {u"date"_s, h.date ? u" · "_s + day(*h.date) : QString()}});
    return list;
}

QStringList ConditionSummaryState::nextSteps() const {
    return hasText() ? m_summary->ai->nextSteps : QStringList();
}

QString ConditionSummaryState::footer() const {
    if (!hasText())
        return {};
    QStringList parts;
    if (m_summary->ai->stale)
        parts << T()->cdSummaryStale();
    if (const QString d = m_summary->ai->disclaimer.value_or(QString()); !d.isEmpty())
        parts << d;
    return parts.join(u' ');
}

QString ConditionSummaryState::message() const {
    // A summary without written text counts as failed if it carries an error, and as empty
    // otherwise. Before the first answer neither holds, so no message shows.
    if (m_failed || (m_summary && !m_summary->ai && m_summary->error))
        return T()->cdSummaryFailed();
    if (m_summary && !m_summary->ai)
        return T()->cdSummaryEmpty();
    return {};
}

} // namespace zivazivu

#include "moc_condition_summary_state.cpp"
