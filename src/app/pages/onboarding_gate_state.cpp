/*
 * Picks the screen that "/home" leads to and keeps the stored preferences in step with the server.
 * check() enters at once when the local flag says onboarding is done, and then
 * verifyInBackground() refreshes that flag and the language; otherwise it waits for the server
 * and, failing that, falls back on whether a language was chosen on this device. The outcome lives
 * in three flags from which destination() is derived, so they are set before changed() is emitted.
 * Both coroutines may outlive the gate: they work on copied dependencies and touch members only
 * while their QPointer still holds.
 */
#include "pages/onboarding_gate_state.h"

#include "core/auth/firebase_auth_service.h"
#include "core/error_text.h"
#include "core/with_timeout.h"
#include "features/onboarding/log.h"
#include "l10n/t.h"
#include "state/app_notice.h"
#include "state/locale_provider.h"

#include <QPointer>

namespace zivazivu {
namespace {

bool hasText(const std::optional<QString>& value) {
    return value && !value->isEmpty();
}

QString yesNo(bool value) {
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

} // namespace

OnboardingGateState::Dependencies OnboardingGateState::defaultDependencies() {
    return {[] { return FirebaseAuthService::instance().currentUid(); },
            [] { return getUserPreferences(); }, PreferencesService(),
            [](const QString& language, const QString& country) {
                // There may be no application-wide provider; the language is then stored by the
                // caller but not shown.
                if (LocaleProvider* provider = LocaleProvider::application())
                    provider->adopt(language, country);
            }};
}

OnboardingGateState::OnboardingGateState(QObject* parent)
    : OnboardingGateState(defaultDependencies(), parent) {
    check();
}

// Does not start the decision: destination() stays Loading until the caller runs check().
OnboardingGateState::OnboardingGateState(Dependencies dependencies, QObject* parent)
    : QObject(parent)
    , m_dependencies(std::move(dependencies)) {}

// The order of the tests matters. Loading hides flags not decided yet, and completed onboarding
// counts only together with accepted terms: complete without terms still gives Terms.
OnboardingGateState::Destination OnboardingGateState::destination() const {
    if (m_loading)
        return Destination::Loading;
    if (m_termsAccepted && m_onboardingComplete)
        return Destination::FamilyGate;
    if (m_termsAccepted)
        return Destination::OnboardingFlow;
    return Destination::Terms;
}

QVariant OnboardingGateState::serverPreferences() const {
    return m_serverPreferences ? QVariant::fromValue(*m_serverPreferences) : QVariant();
}

void OnboardingGateState::logRoute() const {
    switch (destination()) {
    case Destination::FamilyGate:
        qCDebug(lcOnboarding).noquote()
            << "🔀 OnboardingGate: Routing to FamilyGate (ecusoane) → ShellPage";
        break;
    case Destination::OnboardingFlow:
        qCDebug(lcOnboarding).noquote() << "🔀 OnboardingGate: Routing to OnboardingFlow";
        break;
    case Destination::Terms:
        qCDebug(lcOnboarding).noquote() << "🔀 OnboardingGate: Routing to TermsAcceptancePage";
        break;
    case Destination::Loading:
        break;
    }
}

QCoro::Task<void> OnboardingGateState::check() {
    QPointer<OnboardingGateState> self(this);
    // Copied into the coroutine's frame, because m_dependencies goes with the gate while the calls
    // after a wait still need them.
    Dependencies dependencies = m_dependencies;
    const std::optional<QString> uid = dependencies.currentUid();
    bool cached = false;
    // Without a signed-in user there is no flag to look up, so the server is asked.
    if (uid)
        cached = co_await dependencies.preferences.isOnboardingDone(*uid);
    if (cached) {
        qCDebug(lcOnboarding).noquote()
            << "⚡ OnboardingGate: onboarding known complete (cache) — intrare directă";
        if (!self)
            co_return;
        m_termsAccepted = m_onboardingComplete = true;
        m_loading = false;
        logRoute();
        Q_EMIT changed();
        // Not awaited: the user is already let in, and the re-check changes neither the flags nor
        // the route of this visit.
        verifyInBackground(*uid);
        co_return;
    }
    qCDebug(lcOnboarding).noquote() << "🔐 OnboardingGate: fără cache — se întreabă serverul";
    std::optional<UserPreferences> answer;
    try {
        // An exception, from the request or from the wait limited to 8 seconds, leaves the answer
        // empty, and that selects the local fallback below.
        answer = co_await withTimeout(dependencies.fetchPreferences(), kServerLimit);
    } catch (...) {
        qCWarning(lcOnboarding).noquote()
            << "❌ OnboardingGate: verificarea a eșuat: " + errorText(std::current_exception());
    }
    if (answer) {
        if (hasText(answer->preferredLanguage)) {
            const QString country = answer->country.value_or(QStringLiteral("RO"));
            // The language is stored even if the gate went during the request; only showing it
            // needs a living gate.
            co_await dependencies.preferences.setPreferences(*answer->preferredLanguage, country);
            if (self && dependencies.showLanguage)
                dependencies.showLanguage(*answer->preferredLanguage, country);
        }
        if (!self)
            co_return;
        m_termsAccepted = answer->termsAccepted.value_or(false);
        m_serverPreferences = answer;
        // A server answer does not lead to FamilyGate from here. Accepted terms give
        // OnboardingFlow, which can read the answer through serverPreferences(); refused or absent
        // terms give Terms.
        m_onboardingComplete = false;
        m_loading = false;
    } else {
        // A gate that went while the server was asked has nothing to decide.
        if (!self)
            co_return;
        // With no answer, one local fact stands for both flags: a language already chosen on this
        // device opens FamilyGate, none gives Terms with a warning.
        const bool chosen = co_await dependencies.preferences.hasSelectedLanguage();
        if (!self)
            co_return;
        m_termsAccepted = m_onboardingComplete = chosen;
        m_loading = false;
        if (!chosen)
            AppNotice::instance().show(T()->ogNuAmPututVerificaPreferintele(),
                                       AppNotice::Tone::Warning, 3000);
    }
    logRoute();
    Q_EMIT changed();
}

QCoro::Task<void> OnboardingGateState::verifyInBackground(QString uid) {
    QPointer<OnboardingGateState> self(this);
    Dependencies dependencies = m_dependencies;
    try {
        // Read before the request, so that the comparison after it can tell whether the user
        // changed the language in between.
        const QString chosen = co_await dependencies.preferences.getLanguage();
        const UserPreferences preferences =
            co_await withTimeout(dependencies.fetchPreferences(), kServerLimit);
        const bool terms = preferences.termsAccepted.value_or(false);
        const bool language = hasText(preferences.preferredLanguage);
        // A language chosen while the answer travelled is newer than the
        // server's, which it was sent to as well.
        if (language && co_await dependencies.preferences.getLanguage() == chosen) {
            const QString country = preferences.country.value_or(QStringLiteral("RO"));
            co_await dependencies.preferences.setPreferences(*preferences.preferredLanguage,
                                                             country);
            if (self && dependencies.showLanguage)
                dependencies.showLanguage(*preferences.preferredLanguage, country);
        }
        // Both conditions are needed: accepted terms with an empty language store false, which
        // takes the shortcut away from the next check().
        co_await dependencies.preferences.setOnboardingDone(uid, terms && language);
        qCDebug(lcOnboarding).noquote()
            << "🔄 OnboardingGate: cache actualizat în fundal (termeni=" + yesNo(terms) +
                   ", limbă=" + yesNo(language) + ")";
    } catch (...) {
        qCDebug(lcOnboarding).noquote()
            << "ℹ️ OnboardingGate: verificarea din fundal a eșuat: " +
                   errorText(std::current_exception());
    }
    // Set after a failure too: it tells that the re-check ended, not that it succeeded.
    if (self)
        self->m_backgroundCheckDone = true;
}

} // namespace zivazivu

#include "moc_onboarding_gate_state.cpp"
