/*
 * Loads the conditions, splits them by isActive and keeps them as ready-made view maps. Each load
 * gets a number from m_latest, and run compares it after the wait, so an overtaken answer is
 * dropped. A refresh from MobileRefresh and a newly added condition both go through load.
 */
#include "features/conditions/conditions_screen_state.h"

#include "core/error_text.h"
#include "features/conditions/condition_views.h"
#include "l10n/t.h"
#include "services/conditions_api.h"
#include "state/conditions_state.h"
#include "state/mobile_refresh.h"

#include <QLoggingCategory>
#include <QPointer>

namespace zivazivu {

namespace {
Q_LOGGING_CATEGORY(lcScreen, "zivazivu.conditions.screen")
} // namespace

ConditionsScreenState::ConditionsScreenState(QObject* parent)
    : QObject(parent) {
    connect(&MobileRefresh::instance(), &MobileRefresh::refreshed, this,
            &ConditionsScreenState::load);
}

void ConditionsScreenState::load() {
    run(++m_latest);
}

void ConditionsScreenState::afterAdd() {
    ConditionsState::instance().invalidate();
    load();
}

QCoro::Task<void> ConditionsScreenState::run(quint64 request) {
    QPointer<ConditionsScreenState> self(this);
    ++m_pending;
    Q_EMIT loadingChanged();
    // A retry shows its own loading, not the failure it retries.
    if (!m_error.isEmpty()) {
        m_error.clear();
        // Lists from an earlier load stay on show during the retry; without them the screen counts
        // as not loaded again.
        m_loaded = !m_ongoing.isEmpty() || !m_ended.isEmpty();
        Q_EMIT changed();
    }
    std::optional<std::vector<ConditionEntry>> list;
    QString failure;
    try {
        list = co_await ConditionsApi::list();
    } catch (...) {
        failure = errorText(std::current_exception());
    }
    // The object may have been destroyed during the wait, so no member is touched before this
    // check.
    if (!self)
        co_return;
    // Counted down before the check for an overtaken request, or such a request would leave
    // loading true for good.
    --m_pending;
    Q_EMIT loadingChanged();
    if (request != m_latest)
        co_return;
    if (list) {
        const auto texts = T();
        const LocaleFormat format = LocaleFormat::current();
        std::vector<ConditionEntry> ongoing, ended;
        for (const ConditionEntry& entry : *list)
            (entry.isActive ? ongoing : ended).push_back(entry);
        m_ongoing = conditionViews(ongoing, *texts, format);
        m_ended = conditionViews(ended, *texts, format);
        m_error.clear();
    } else {
        // The lists of an earlier load are left in place beside the error.
        qCWarning(lcScreen).noquote() << "the conditions could not be loaded:" << failure;
        m_error = T()->cdLoadError();
    }
    m_loaded = true;
    Q_EMIT changed();
}

} // namespace zivazivu

#include "moc_conditions_screen_state.cpp"
