/*
 * Loads the immune state and holds what QML shows of it: the load phase, the view map and the open
 * panels. refresh and retry set the phase, announce it and start run, which awaits the fetch and
 * publishes the outcome. m_running lets one load run at a time. The parsed data is kept beside the
 * view, so a change of language can rebuild the texts without another fetch.
 */
#include "features/immunity/immunity_screen_state.h"

#include "core/error_text.h"
#include "features/immunity/immunity_api.h"
#include "features/immunity/immunity_views.h"
#include "l10n/current_locale.h"
#include "l10n/locale_format.h"
#include "l10n/t.h"

#include <QLoggingCategory>
#include <QPointer>

#include <optional>

namespace zivazivu {

namespace {
Q_LOGGING_CATEGORY(lcScreen, "zivazivu.immunity.screen")
} // namespace

ImmunityScreenState::ImmunityScreenState(QObject* parent)
    : QObject(parent)
    , m_fetch(&ImmunityApi::get) {
    connect(&CurrentLocale::instance(), &CurrentLocale::changed, this,
            &ImmunityScreenState::rebuild);
}

void ImmunityScreenState::rebuild() {
    // A language change before the first successful load has no texts to rewrite; run will use the
    // language current when the data arrives.
    if (!m_data)
        return;
    m_view = immunityView(*m_data, *T(), LocaleFormat::current());
    Q_EMIT changed();
}

QVariantList ImmunityScreenState::openPanels() const {
    QVariantList out;
    for (int index : m_open)
        out.append(index);
    return out;
}

void ImmunityScreenState::refresh() {
    if (m_running)
        return;
    // Marks a refresh only over shown content. On the first load or after an error the phase stays
    // as it is, and refreshing stays false.
    m_refreshing = m_load == Load::Ready;
    Q_EMIT changed();
    run();
}

void ImmunityScreenState::retry() {
    if (m_running)
        return;
    m_load = Load::Loading;
    Q_EMIT changed();
    run();
}

void ImmunityScreenState::toggle(int index) {
    // removeOne reports whether the index was there, so one call both closes an open panel and
    // detects a closed one.
    if (!m_open.removeOne(index))
        m_open.append(index);
    Q_EMIT panelsChanged();
}

void ImmunityScreenState::open(int index) {
    if (m_open.contains(index))
        return;
    m_open.append(index);
    Q_EMIT panelsChanged();
}

QCoro::Task<void> ImmunityScreenState::run() {
    // The object can be destroyed while the fetch is awaited. The pointer turns null then, and has
    // to be tested before any member is touched after the await.
    QPointer<ImmunityScreenState> self(this);
    // Set before the fetch starts, so that a refresh or retry arriving during the await returns at
    // once.
    m_running = true;
    std::optional<ImmunityData> data;
    try {
        data = co_await m_fetch();
    } catch (...) {
        // The exception ends here and data stays empty, which is how the code below recognises a
        // failure.
        if (self)
            qCWarning(lcScreen).noquote()
                << "the immune state could not be loaded:" << errorText(std::current_exception());
    }
    if (!self)
        co_return;
    m_running = false;
    m_refreshing = false;
    // A failure changes only the phase; the data and view of an earlier load stay in place.
    if (data) {
        m_data = std::make_shared<const ImmunityData>(std::move(*data));
        m_view = immunityView(*m_data, *T(), LocaleFormat::current());
        m_load = Load::Ready;
        // The panels are opened on the first success only, so a later refresh keeps those the user
        // has closed.
        if (!m_panelsMade) {
            m_panelsMade = true;
            m_open = {0, 1, 2, 3, 4};
            Q_EMIT panelsChanged();
        }
    } else {
        m_load = Load::Error;
    }
    Q_EMIT changed();
}

} // namespace zivazivu

#include "moc_immunity_screen_state.cpp"
