/*
 * Collects preferences, profile, stored flags, location permission and questionnaire state, plans
 * the missing steps from them and moves an index through the list. The member coroutines work on
 * their own copy of the injected dependencies and hold a QPointer, because the QML element may be
 * destroyed while they wait. Until prepare() has filled the list, next() and back() do nothing.
 * languageDone(), phoneSkipped() and locationDone() finish their own read or write first and then
 * call next(). Past the last step, finish() stores the done flag and leaves the flow.
 */
#include "features/onboarding/onboarding_flow_state.h"

#include "core/auth/firebase_auth_service.h"
#include "core/error_text.h"
#include "core/network/dio_client.h"
#include "core/with_timeout.h"
#include "features/onboarding/location_step_state.h"
#include "features/onboarding/log.h"
#include "models/json_reading.h"
#include "services/home_api.h"
#include "state/profile_state.h"
#include "state/root_navigator.h"

#include <QPointer>
#include <QRegularExpression>

namespace zivazivu {
namespace {

// An absent value, an empty one and one of blanks alone all count as missing.
bool hasText(const std::optional<QString>& value) {
    return value && !value->trimmed().isEmpty();
}

QCoro::Task<std::optional<Profile>> readProfile() {
    try {
        const HttpResponse response =
            co_await DioClient::instance().get(QStringLiteral("/profile"));
        co_return Profile::fromMap(requireObject(response));
    } catch (const HttpFailure& failure) {
        // 404 means the account has no profile yet, which is a normal answer; other failures go on
        // to the caller.
        if (failure.status() == 404)
            co_return std::nullopt;
        throw;
    }
}

} // namespace

OnboardingFlowState::Dependencies OnboardingFlowState::defaultDependencies() {
    return {
        [] { return FirebaseAuthService::instance().currentUid(); },
        [] {
            const std::optional<AuthUser> user = FirebaseAuthService::instance().getCurrentUser();
            return user ? user->displayName : QString();
        },
        [] { return getUserPreferences(); },
        [] { return withTimeout(readProfile(), std::chrono::seconds(12)); },
        [] { return HomeApi::questionnairePending(); },
        hasLocationPermission,
        [] { RootNavigator::instance().replace(QStringLiteral("/home")); },
        PreferencesService(),
    };
}

OnboardingFlowState::OnboardingFlowState(QObject* parent)
    : OnboardingFlowState(defaultDependencies(), parent) {}

OnboardingFlowState::OnboardingFlowState(Dependencies dependencies, QObject* parent)
    : QObject(parent)
    , m_dependencies(std::move(dependencies)) {}

void OnboardingFlowState::componentComplete() {
    // The queued call lets component creation finish before planning starts, and Qt drops it if
    // this object is destroyed first.
    QMetaObject::invokeMethod(
        this, [this] { prepare(); }, Qt::QueuedConnection);
}

QVariant OnboardingFlowState::serverPreferences() const {
    return m_given ? QVariant::fromValue(*m_given) : QVariant();
}

void OnboardingFlowState::setServerPreferences(const QVariant& preferences) {
    // A value that is not UserPreferences clears the earlier one, and prepare() then fetches the
    // preferences itself.
    if (preferences.canConvert<UserPreferences>())
        m_given = preferences.value<UserPreferences>();
    else
        m_given.reset();
}

QString OnboardingFlowState::step() const {
    if (!m_planned || m_steps.isEmpty())
        return {};
    return stepName(m_steps.at(m_index));
}

QCoro::Task<void> OnboardingFlowState::prepare() {
    QPointer<OnboardingFlowState> self(this);
    // Copied before the first await, so the functions and the preferences service stay alive even
    // if this object does not.
    Dependencies dependencies = m_dependencies;
    const std::optional<QString> uid = dependencies.currentUid();

    UserPreferences preferences;
    // Preferences handed in from outside spare a second request.
    if (m_given) {
        preferences = *m_given;
    } else {
        // A failed or late read is logged, and planning goes on with default-constructed
        // preferences.
        try {
            preferences = co_await withTimeout(dependencies.fetchPreferences(), kServerLimit);
        } catch (...) {
            qCWarning(lcOnboarding).noquote()
                << "OnboardingFlow: preferințele nu s-au putut citi (" +
                       errorText(std::current_exception()) + ")";
        }
    }

    std::optional<Profile> profile;
    // After a failure the profile stays empty, so the name and about steps are planned just as for
    // an account without one.
    try {
        profile = co_await withTimeout(dependencies.fetchProfile(), kServerLimit);
    } catch (...) {
        qCWarning(lcOnboarding).noquote() << "OnboardingFlow: profilul nu s-a putut citi (" +
                                                 errorText(std::current_exception()) + ")";
    }

    QString firstName = profile ? profile->prenume.trimmed() : QString();
    QString lastName = profile ? profile->nume.trimmed() : QString();
    // The display name is a fallback for when the profile holds neither name; one stored name is
    // enough to leave it unused. "Ana Maria Pop" gives first name "Ana" and last name "Maria Pop",
    // and a single word leaves the last name empty.
    if (firstName.isEmpty() && lastName.isEmpty()) {
        static const QRegularExpression blanks(QStringLiteral("\\s+"));
        QStringList parts = dependencies.displayName().trimmed().split(blanks, Qt::SkipEmptyParts);
        if (!parts.isEmpty()) {
            firstName = parts.takeFirst();
            lastName = parts.join(u' ');
        }
    }

    OnboardingFacts facts;
    // The skipped and done flags are stored per user, so without a uid both stay false.
    if (uid) {
        facts.phoneSkipped = co_await dependencies.preferences.isPhoneStepSkipped(*uid);
        facts.locationDone = co_await dependencies.preferences.isLocationStepDone(*uid);
    }
    // The permission is checked just when no flag is stored; a permission already granted makes
    // the step needless.
    if (!facts.locationDone) {
        const bool granted = co_await dependencies.hasLocationPermission();
        facts.locationDone = granted;
    }
    // A failure here leaves questionnairePending false, so the questionnaire is left out and the
    // flow can still end.
    try {
        facts.questionnairePending =
            co_await withTimeout(dependencies.questionnairePending(), kServerLimit);
    } catch (...) {
        qCWarning(lcOnboarding).noquote()
            << "OnboardingFlow: starea chestionarului nu s-a putut citi (" +
                   errorText(std::current_exception()) + ")";
    }
    facts.hasLanguage = hasText(preferences.preferredLanguage);
    facts.hasPhone = hasText(preferences.phone);
    // Judged by the profile alone: names taken from the display name prefill the step but do not
    // remove it.
    facts.hasName =
        profile && !profile->prenume.trimmed().isEmpty() && !profile->nume.trimmed().isEmpty();
    // The stored sex "Nespecificat" counts as no answer, so the about step is still planned.
    facts.hasAbout = profile && hasText(profile->dataNasterii) && !profile->gen.isEmpty() &&
                     profile->gen != u"Nespecificat";

    const QList<OnboardingStep> steps = planOnboardingSteps(facts);
    qCInfo(lcOnboarding).noquote() << "OnboardingFlow: pași = " + stepListText(steps);
    // The awaits above may have outlived the object; no member may be touched before this check.
    if (!self)
        co_return;
    // With nothing missing the flow ends at once, and m_planned is still false, so finish() does
    // not mark a newcomer.
    if (steps.isEmpty()) {
        co_await finish();
        co_return;
    }
    m_steps = steps;
    m_country = preferences.country.value_or(QString());
    m_firstName = firstName;
    m_lastName = lastName;
    m_sex = profile && profile->gen != u"Nespecificat" ? profile->gen : QString();
    const std::optional<QDate> born = profile ? profile->birthDay() : std::nullopt;
    // Noon, so that no time zone moves the day.
    m_birthDate = born ? QDateTime(*born, QTime(12, 0)) : QDateTime();
    // Set after the other members, so that the single changed signal shows a complete plan.
    m_planned = true;
    Q_EMIT changed();
}

void OnboardingFlowState::next() {
    if (!m_planned)
        return;
    // With three steps, index 1 moves to 2; at index 2 the test 3 < 3 fails and the flow finishes.
    if (m_index + 1 < m_steps.size()) {
        m_forward = true;
        ++m_index;
        Q_EMIT changed();
        return;
    }
    finish();
}

void OnboardingFlowState::back() {
    if (!canGoBack())
        return;
    // The direction is set before changed, so bindings read it together with the new step.
    m_forward = false;
    --m_index;
    Q_EMIT changed();
}

void OnboardingFlowState::languageDone() {
    // Moving on is left to rereadCountry(), so the phone step appears after the country has been
    // read.
    rereadCountry();
}

QCoro::Task<void> OnboardingFlowState::rereadCountry() {
    QPointer<OnboardingFlowState> self(this);
    Dependencies dependencies = m_dependencies;
    try {
        const UserPreferences preferences =
            co_await withTimeout(dependencies.fetchPreferences(), kServerLimit);
        if (self)
            m_country = preferences.country.value_or(QString());
    } catch (...) {
        // The phone step starts without a country then.
    }
    // Runs after a failed read too, so a silent server delays the user by at most the time limit.
    if (self)
        next();
}

void OnboardingFlowState::phoneSkipped() {
    flagAndNext(true);
}

void OnboardingFlowState::locationDone(bool) {
    // The answer is ignored: a refusal also marks the step done, and later runs do not plan it
    // again.
    flagAndNext(false);
}

QCoro::Task<void> OnboardingFlowState::flagAndNext(bool phone) {
    QPointer<OnboardingFlowState> self(this);
    Dependencies dependencies = m_dependencies;
    // Without a uid there is nowhere to store the flag, yet the flow still moves on.
    if (const std::optional<QString> uid = dependencies.currentUid()) {
        if (phone)
            co_await dependencies.preferences.setPhoneStepSkipped(*uid);
        else
            co_await dependencies.preferences.setLocationStepDone(*uid);
    }
    if (self)
        next();
}

QCoro::Task<void> OnboardingFlowState::finish() {
    QPointer<OnboardingFlowState> self(this);
    Dependencies dependencies = m_dependencies;
    // The flag is written before navigation, so it is already stored when home opens.
    if (const std::optional<QString> uid = dependencies.currentUid())
        co_await dependencies.preferences.setOnboardingDone(*uid, true);
    if (!self)
        co_return;
    // Steps were shown: the account is new here, and the chooser greets it so.
    if (m_planned)
        ProfileState::instance().markNewcomer();
    dependencies.finished();
}

} // namespace zivazivu

#include "moc_onboarding_flow_state.cpp"
