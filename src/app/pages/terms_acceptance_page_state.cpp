/*
 * Sends the user's acceptance of the terms and moves on to the home page. acceptAndContinue()
 * checks the two flags and starts save(), which awaits m_save and ends either in a navigation or
 * in an error notice with the button usable again. Both flags announce themselves through the one
 * changed() signal.
 */
#include "pages/terms_acceptance_page_state.h"

#include "core/clock.h"
#include "core/error_text.h"
#include "l10n/t.h"
#include "services/failure_message.h"
#include "services/preferences_api.h"
#include "state/app_notice.h"
#include "state/root_navigator.h"

#include <QLoggingCategory>
#include <QPointer>

namespace zivazivu {
namespace {
Q_LOGGING_CATEGORY(lcTerms, "zivazivu.terms")
}

// The default sender fills in termsAccepted alone; the other constructor takes a different Save in
// its place.
TermsAcceptancePageState::TermsAcceptancePageState(QObject* parent)
    : TermsAcceptancePageState(
          []() -> QCoro::Task<void> {
              PreferencesUpdate update;
              update.termsAccepted = true;
              co_await updateUserPreferences(update);
          },
          parent) {}

TermsAcceptancePageState::TermsAcceptancePageState(Save save, QObject* parent)
    : QObject(parent)
    , m_save(std::move(save)) {}

void TermsAcceptancePageState::setAccepted(bool accepted) {
    if (m_accepted == accepted)
        return;
    m_accepted = accepted;
    Q_EMIT changed();
}

QString TermsAcceptancePageState::lastUpdated() const {
    return Clock::instance().now().toLocalTime().date().toString(Qt::ISODate);
}

void TermsAcceptancePageState::acceptAndContinue() {
    // Drops a second press while a save runs, so two requests never overlap.
    if (m_saving)
        return;
    if (!m_accepted) {
        AppNotice::instance().show(T()->tcAcceptFirst(), AppNotice::Tone::Warning, 4000);
        return;
    }
    // The task is not awaited, so save() has to catch every exception itself: no caller would
    // receive it.
    save();
}

QCoro::Task<void> TermsAcceptancePageState::save() {
    // The page may be destroyed while the request runs. The pointer then turns null, and the
    // members must not be touched.
    QPointer<TermsAcceptancePageState> self(this);
    m_saving = true;
    Q_EMIT changed();
    // A copy in the coroutine frame keeps the callable alive even if the page and its m_save go
    // away during the wait.
    const Save send = m_save;
    try {
        co_await send();
        qCDebug(lcTerms).noquote() << "✅ Terms accepted and saved to backend";
        // m_saving stays true after a success, so further presses are ignored while the page is
        // being replaced.
        if (self)
            RootNavigator::instance().replace(QStringLiteral("/home"));
    } catch (...) {
        qCWarning(lcTerms).noquote()
            << "❌ Error saving terms acceptance: " + errorText(std::current_exception());
        const QString text = failureMessage(std::current_exception());
        if (!self)
            co_return;
        m_saving = false;
        Q_EMIT changed();
        AppNotice::instance().show(T()->tcSaveFailed(text), AppNotice::Tone::Error);
    }
}

} // namespace zivazivu

#include "moc_terms_acceptance_page_state.cpp"
