/*
 * Backs the settings page: it derives the subtitles from shared state whenever they are read, and
 * carries out the language, theme and log out actions. start() loads the stored choices once, and
 * the choose methods then filter out needless requests before a coroutine does the work. Each such
 * coroutine raises a busy flag before its first wait, which blocks a repeat of the action, and
 * lowers it on success and failure alike. Since the page may be destroyed during a wait, the
 * coroutines hold a QPointer and test it before touching members again.
 */
#include "pages/settings_page_state.h"

#include "core/error_text.h"
#include "core/privacy_policy.h"
#include "features/onboarding/language_step_state.h"
#include "features/profile/choice_rows.h"
#include "l10n/current_locale.h"
#include "l10n/t.h"
#include "l10n/translated_languages.h"
#include "pages/language_names.h"
#include "services/preferences_api.h"
#include "state/active_profile_state.h"
#include "state/app_notice.h"
#include "state/conditions_state.h"
#include "state/locale_provider.h"
#include "state/profile_state.h"
#include "state/root_navigator.h"
#include "state/sign_out.h"
#include "state/streak_state.h"
#include "state/theme_provider.h"
#include "theme/glyphs.h"
#include "widgets/search_sheet.h"

#include <QLoggingCategory>
#include <QPointer>

namespace zivazivu {
namespace {
Q_LOGGING_CATEGORY(lcSettingsPage, "zivazivu.settings_page")
} // namespace

SettingsPageState::SettingsPageState(QObject* parent)
    : QObject(parent)
    , m_preferences(std::in_place)
    , m_languageSheet(std::make_unique<SearchSheetModel>())
    , m_signOut([] { return signOutEverything(); }) {
    // The subtitles and the active name are not cached, so a change in any of these sources is
    // passed on as the page's own changed() to have them read again.
    connect(&ProfileState::instance(), &ProfileState::changed, this, &SettingsPageState::changed);
    connect(&ConditionsState::instance(), &ConditionsState::changed, this,
            &SettingsPageState::changed);
    connect(&ActiveProfileState::instance(), &ActiveProfileState::changed, this,
            &SettingsPageState::changed);
    connect(&CurrentLocale::instance(), &CurrentLocale::changed, this, &SettingsPageState::changed);
}

SettingsPageState::~SettingsPageState() = default;

void SettingsPageState::setProviders(LocaleProvider* locale, ThemeProvider* theme) {
    m_locale = locale;
    m_themeProvider = theme;
}

void SettingsPageState::setPreferences(PreferencesService preferences) {
    m_preferences.emplace(preferences);
}

void SettingsPageState::setSignOut(SignOut signOut) {
    m_signOut = std::move(signOut);
}

// A provider set through setProviders() wins over the application's. The result can still be null,
// which changeLanguage() turns into its ordinary failure path.
LocaleProvider* SettingsPageState::locale() const {
    return m_locale ? m_locale : LocaleProvider::application();
}

ThemeProvider* SettingsPageState::theme() const {
    return m_themeProvider ? m_themeProvider : ThemeProvider::application();
}

QString SettingsPageState::languageName() const {
    return settingsLanguageName(m_language);
}

QString SettingsPageState::profileSubtitle() const {
    const QString name = ProfileState::instance().name();
    // "---" counts as having no name, so the general description is shown in its place.
    return name == u"---" ? T()->spNumeVarstaGen() : name;
}

QString SettingsPageState::conditionsSubtitle() const {
    const auto t = T();
    // Without a list nothing is known about the count, so this case has its own text and is kept
    // apart from a list with zero active conditions.
    if (!ConditionsState::instance().items())
        return t->cdMeSubtitle();
    const qsizetype active = ConditionsState::instance().active().size();
    if (active == 0)
        return t->spNiciunDosarActiv();
    if (active == 1)
        return t->sp1InDesfasurare();
    // Reached from two upwards; zero and one have their own wording above.
    return t->spActiveInDesfasurare(QString::number(active));
}

QString SettingsPageState::activeName() const {
    const std::optional<PatientProfile>& active = ActiveProfileState::instance().active();
    return active ? active->firstName() : QString();
}

void SettingsPageState::start() {
    if (m_started)
        return;
    m_started = true;
    // Not awaited: the conditions start loading without waiting for the stored choices, and each
    // result reaches the page through changed().
    readStoredChoices();
    ConditionsState::instance().load();
}

QCoro::Task<void> SettingsPageState::readStoredChoices() {
    QPointer<SettingsPageState> self(this);
    const QString theme = co_await m_preferences->getThemeMode();
    if (!self)
        co_return;
    m_theme = theme;
    try {
        const QString language = co_await m_preferences->getLanguage();
        if (self)
            m_language = language;
    } catch (...) {
        // A failed language read keeps the previous m_language, and the theme read before it is
        // still announced by the common changed() below.
        qCWarning(lcSettingsPage).noquote()
            << "SettingsPage._loadCurrentLanguage: " + errorText(std::current_exception());
    }
    if (self)
        Q_EMIT changed();
}

void SettingsPageState::openLanguages() {
    if (m_changingLanguage)
        return;
    // The page is passed as a parameter because parameters are copied into the coroutine frame,
    // while a capture would die with the temporary lambda at the end of this statement. The second
    // test of self is needed because the page may go away while the sheet is being filled.
    [](QPointer<SettingsPageState> self) -> QCoro::Task<void> {
        if (self && co_await self->fillLanguageSheet() && self)
            Q_EMIT self->languageSheetReady();
    }(this);
}

QCoro::Task<bool> SettingsPageState::fillLanguageSheet() {
    QPointer<SettingsPageState> self(this);
    QList<Language> languages;
    try {
        languages = co_await getLanguages();
    } catch (...) {
        qCWarning(lcSettingsPage).noquote()
            << "SettingsPage._showLanguageDialog: " + errorText(std::current_exception());
        // A failed request still opens the sheet, with the built-in languages; false is returned
        // only when the page is gone.
        languages = LanguageStepState::fallbackLanguages();
    }
    if (!self)
        co_return false;
    m_languageSheet->setItems(languageRows(onlyTranslated(languages)));
    // Set on every opening, so the mark follows a language changed since the sheet was last
    // filled.
    m_languageSheet->setCurrentKey(m_language);
    co_return true;
}

void SettingsPageState::chooseLanguage(const QString& code) {
    if (!m_changingLanguage && !code.isEmpty() && code != m_language)
        changeLanguage(code);
}

// The code is taken by value because the caller's reference may no longer be valid when the
// coroutine resumes.
QCoro::Task<void> SettingsPageState::changeLanguage(QString code) {
    QPointer<SettingsPageState> self(this);
    m_changingLanguage = true;
    Q_EMIT changed();
    try {
        LocaleProvider* provider = locale();
        if (!provider)
            throw std::runtime_error("no locale provider");
        co_await provider->setLocale(code, u"RO"_qs);
        if (!self)
            co_return;
        // Assigned only after setLocale() has finished, so a failure leaves the earlier language
        // selected and the same code can be chosen again.
        m_language = code;
        m_changingLanguage = false;
        Q_EMIT changed();
        AppNotice::instance().show(T()->spLimbaAFostActualizata());
    } catch (...) {
        qCWarning(lcSettingsPage).noquote()
            << "❌ Error changing language: " + errorText(std::current_exception());
        if (!self)
            co_return;
        m_changingLanguage = false;
        Q_EMIT changed();
        AppNotice::instance().show(T()->spEroareLaSchimbareaLimbii(), AppNotice::Tone::Error);
    }
}

void SettingsPageState::chooseTheme(const QString& mode) {
    if (!m_changingTheme && !mode.isEmpty() && mode != m_theme)
        changeTheme(mode);
}

QCoro::Task<void> SettingsPageState::changeTheme(QString mode) {
    QPointer<SettingsPageState> self(this);
    m_changingTheme = true;
    Q_EMIT changed();
    try {
        ThemeProvider* provider = theme();
        if (!provider)
            throw std::runtime_error("no theme provider");
        // Follows the same order as changeLanguage(): m_theme moves only once the provider is
        // done. Success shows no notice here, only failure does.
        co_await provider->setThemeMode(mode);
        if (!self)
            co_return;
        m_theme = mode;
        m_changingTheme = false;
        Q_EMIT changed();
    } catch (...) {
        qCWarning(lcSettingsPage).noquote()
            << "❌ Error changing theme: " + errorText(std::current_exception());
        if (!self)
            co_return;
        m_changingTheme = false;
        Q_EMIT changed();
        AppNotice::instance().show(T()->spEroareLaSchimbareaTemei(), AppNotice::Tone::Error);
    }
}

void SettingsPageState::logout() {
    if (!m_loggingOut)
        logoutNow();
}

QCoro::Task<void> SettingsPageState::logoutNow() {
    QPointer<SettingsPageState> self(this);
    m_loggingOut = true;
    Q_EMIT changed();
    try {
        co_await m_signOut();
        // Navigation happens only after a completed sign-out; if it throws, the user stays on the
        // page with an error notice and can try again.
        if (self)
            RootNavigator::instance().resetTo(u"/login"_qs);
    } catch (...) {
        qCWarning(lcSettingsPage).noquote()
            << "SettingsPage._logout: " + errorText(std::current_exception());
        if (self)
            AppNotice::instance().show(T()->spEroareLaDeconectare(), AppNotice::Tone::Error);
    }
    // Tested once more, as the page may have gone during the sign-out or the navigation.
    if (!self)
        co_return;
    m_loggingOut = false;
    Q_EMIT changed();
}

void SettingsPageState::showStreak() {
    StreakState::instance().show();
}

void SettingsPageState::openPrivacyPolicy() {
    // The qualification is required: the bare name would find this method first and call itself
    // without end.
    zivazivu::openPrivacyPolicy();
}

} // namespace zivazivu

#include "moc_settings_page_state.cpp"
