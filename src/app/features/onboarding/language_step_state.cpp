/*
 * Fills three pickers with languages and countries, keeps the chosen entries and saves them.
 * load() must finish before a choice can succeed, because the lists are empty until then. Each
 * successful choice goes through announce(), which updates the sheets before telling the view.
 * saveChoices() writes to the server, then locally, and then switches the running locale. The
 * coroutines work on local copies and a guarded pointer, since the step may be destroyed while
 * they wait.
 */
#include "features/onboarding/language_step_state.h"

#include "core/error_text.h"
#include "features/onboarding/log.h"
#include "features/profile/choice_rows.h"
#include "features/profile/flag_emoji.h"
#include "l10n/current_locale.h"
#include "l10n/translated_languages.h"
#include "state/locale_provider.h"
#include "state/preferences_service.h"
#include "theme/glyphs.h"

#include <QPointer>

#include <stdexcept>

namespace zivazivu {
namespace {

// Also searches the language lists, which works because Language and Country are the same type.
// The comparison is case-sensitive, and the first match wins.
std::optional<Country> byCode(const QList<Country>& list, const QString& code) {
    for (const Country& item : list) {
        if (item.code == code)
            return item;
    }
    return std::nullopt;
}

} // namespace

// load() takes first() from this list when neither the current language nor "ro" is found, so it
// must not become empty. The same holds for the countries below.
const QList<Language>& LanguageStepState::fallbackLanguages() {
    static const QList<Language> languages = {
        {u"ro"_qs, u"Română"_qs, u"Romanian"_qs},
        {u"en"_qs, u"English"_qs, u"English"_qs},
        {u"es"_qs, u"Español"_qs, u"Spanish"_qs},
        {u"fr"_qs, u"Français"_qs, u"French"_qs},
        {u"de"_qs, u"Deutsch"_qs, u"German"_qs},
        {u"it"_qs, u"Italiano"_qs, u"Italian"_qs},
        {u"pt"_qs, u"Português"_qs, u"Portuguese"_qs},
        {u"pl"_qs, u"Polski"_qs, u"Polish"_qs},
        {u"ru"_qs, u"Русский"_qs, u"Russian"_qs},
        {u"tr"_qs, u"Türkçe"_qs, u"Turkish"_qs},
        {u"hi"_qs, u"हिन्दी"_qs, u"Hindi"_qs},
        {u"ja"_qs, u"日本語"_qs, u"Japanese"_qs},
        {u"ko"_qs, u"한국어"_qs, u"Korean"_qs},
        {u"cs"_qs, u"Čeština"_qs, u"Czech"_qs},
        {u"sk"_qs, u"Slovenčina"_qs, u"Slovak"_qs},
        {u"hu"_qs, u"Magyar"_qs, u"Hungarian"_qs},
        {u"el"_qs, u"Ελληνικά"_qs, u"Greek"_qs},
        {u"uk"_qs, u"Українська"_qs, u"Ukrainian"_qs},
        {u"zh"_qs, u"中文（简体）"_qs, u"Chinese (Simplified)"_qs},
        {u"ar"_qs, u"العربية"_qs, u"Arabic"_qs},
    };
    return languages;
}

const QList<Country>& LanguageStepState::fallbackCountries() {
    static const QList<Country> countries = {
        {u"RO"_qs, u"România"_qs, u"Romania"_qs},
        {u"US"_qs, u"United States"_qs, u"United States"_qs},
        {u"GB"_qs, u"United Kingdom"_qs, u"United Kingdom"_qs},
        {u"DE"_qs, u"Deutschland"_qs, u"Germany"_qs},
        {u"FR"_qs, u"France"_qs, u"France"_qs},
        {u"ES"_qs, u"España"_qs, u"Spain"_qs},
        {u"IT"_qs, u"Italia"_qs, u"Italy"_qs},
    };
    return countries;
}

LanguageStepState::Dependencies LanguageStepState::defaultDependencies() {
    return {
        [] { return getLanguages(); },
        [] { return getCountries(); },
        [] { return CurrentLocale::languageCode(); },
        [](PreferencesUpdate update) -> QCoro::Task<void> {
            QCoro::Task<UserPreferences> patch = updateUserPreferences(std::move(update));
            co_await std::move(patch);
        },
        [](QString language, QString country) {
            return PreferencesService().setPreferences(std::move(language), std::move(country));
        },
        [](QString language, QString country) -> QCoro::Task<void> {
            LocaleProvider* provider = LocaleProvider::application();
            // The exception ends in saveChoices(), which logs it and still counts the choices as
            // saved.
            if (!provider)
                throw std::runtime_error("no locale provider");
            QCoro::Task<void> set = provider->setLocale(std::move(language), std::move(country));
            co_await std::move(set);
        },
    };
}

LanguageStepState::LanguageStepState(QObject* parent)
    : LanguageStepState(defaultDependencies(), parent) {}

LanguageStepState::LanguageStepState(Dependencies dependencies, QObject* parent)
    : OnboardingStepState("LanguageStep: salvarea a eșuat: ", parent)
    , m_dependencies(std::move(dependencies)) {}

QString LanguageStepState::languageName() const {
    return m_language ? m_language->nativeName : QStringLiteral("…");
}

QString LanguageStepState::languageDetail() const {
    // Romanian shows "Romanian" under "Română"; English has the same name twice and shows no
    // detail.
    return m_language && m_language->name != m_language->nativeName ? m_language->name : QString();
}

QString LanguageStepState::countryFlag() const {
    return m_country ? flagEmoji(m_country->code) : QString();
}

QString LanguageStepState::countryName() const {
    return m_country ? m_country->nativeName : QStringLiteral("…");
}

QString LanguageStepState::nationalityFlag() const {
    return m_nationality ? flagEmoji(m_nationality->code) : QString();
}

QString LanguageStepState::nationalityName() const {
    return m_nationality ? m_nationality->nativeName : QStringLiteral("…");
}

bool LanguageStepState::canContinue() const {
    return m_language && m_country && m_nationality && !saving();
}

QCoro::Task<void> LanguageStepState::load() {
    QPointer<LanguageStepState> self(this);
    // The copy lives in the coroutine's frame, so the calls after the first wait do not reach into
    // a step that may be gone.
    Dependencies dependencies = m_dependencies;
    QList<Language> languages;
    QList<Country> countries;
    try {
        const QList<Language> offered = co_await dependencies.languages();
        languages = onlyTranslated(offered);
        countries = co_await dependencies.countries();
        // An empty answer is treated like a failed request, so that it too leads to the fixed
        // lists.
        if (languages.isEmpty())
            throw std::runtime_error("no language with texts");
        if (countries.isEmpty())
            throw std::runtime_error("no country");
    } catch (...) {
        qCWarning(lcOnboarding).noquote()
            << "LanguageStep: listele de rezervă (" + errorText(std::current_exception()) + ")";
        // Both lists are replaced together, even if only the countries failed, so the offered
        // languages and countries come from the same source.
        languages = fallbackLanguages();
        countries = fallbackCountries();
    }
    // From here on members are touched, and nothing below waits, so one check is enough.
    if (!self)
        co_return;
    QString current = dependencies.currentLanguage();
    if (current.isEmpty())
        current = QStringLiteral("ro");
    m_languages = languages;
    m_countries = countries;
    // Tries the current language, then Romanian, then the first entry. With current "sv" and a
    // list of en and de, the choice is en.
    m_language = byCode(languages, current);
    if (!m_language)
        m_language = byCode(languages, QStringLiteral("ro"));
    if (!m_language)
        m_language = languages.first();
    m_country = byCode(countries, QStringLiteral("RO"));
    if (!m_country)
        m_country = countries.first();
    // The nationality starts equal to the country and follows it until the user picks one.
    m_nationality = m_country;
    m_loaded = true;

    // The rows are set before announce() marks the current one in each sheet.
    m_languageSheet.setItems(languageRows(m_languages));
    m_countrySheet.setItems(countryRows(m_countries));
    m_nationalitySheet.setItems(countryRows(m_countries));
    announce();
}

void LanguageStepState::refreshSheets() {
    m_languageSheet.setCurrentKey(m_language ? m_language->code : QString());
    m_countrySheet.setCurrentKey(m_country ? m_country->code : QString());
    m_nationalitySheet.setCurrentKey(m_nationality ? m_nationality->code : QString());
}

// The slot is written only on a match, so an unknown code leaves the earlier choice in place.
bool LanguageStepState::pick(const QList<Country>& list, std::optional<Country>& slot,
                             const QVariant& code) {
    std::optional<Country> found = byCode(list, code.toString());
    if (!found)
        return false;
    slot = std::move(found);
    return true;
}

// The sheets are updated first, so whoever reacts to changed finds them already in step with the
// choices.
void LanguageStepState::announce() {
    refreshSheets();
    Q_EMIT changed();
}

void LanguageStepState::chooseLanguage(const QVariant& code) {
    if (pick(m_languages, m_language, code))
        announce();
}

void LanguageStepState::chooseCountry(const QVariant& code) {
    if (!pick(m_countries, m_country, code))
        return;
    // Going from RO to DE moves the nationality to DE as well. Once the user has picked a
    // nationality, later country changes leave it alone.
    if (!m_nationalityChanged)
        m_nationality = m_country;
    announce();
}

void LanguageStepState::chooseNationality(const QVariant& code) {
    if (!pick(m_countries, m_nationality, code))
        return;
    // Set even when the pick equals the country, since it is still the user's own choice.
    m_nationalityChanged = true;
    announce();
}

QCoro::Task<bool> LanguageStepState::saveChoices() {
    if (!m_language || !m_country || !m_nationality)
        co_return false;
    QPointer<LanguageStepState> self(this);
    Dependencies dependencies = m_dependencies;
    // The codes are copied before the first wait, so a choice made during the save does not mix
    // into it.
    const QString language = m_language->code;
    const QString country = m_country->code;
    const QString nationality = m_nationality->code;
    // The lambda captures copies and not the step. Its captures live in the closure, which must
    // therefore outlive the task it returns.
    Work work = [=]() -> QCoro::Task<void> {
        // The server comes first: if it fails, the exception skips the local write and this
        // machine keeps its old preferences.
        QCoro::Task<void> server = dependencies.saveOnServer(
            {.language = language, .country = country, .nationality = nationality});
        co_await std::move(server);
        QCoro::Task<void> local = dependencies.saveLocally(language, country);
        co_await std::move(local);
    };
    const bool saved = co_await save(std::move(work));
    if (!saved)
        co_return false;
    // The choices are already stored here, so a failed switch is only logged and does not undo the
    // save.
    try {
        QCoro::Task<void> apply = dependencies.applyLocale(language, country);
        co_await std::move(apply);
    } catch (...) {
        qCWarning(lcOnboarding).noquote()
            << "LanguageStep: locale-ul nu s-a putut aplica imediat (" +
                   errorText(std::current_exception()) + ")";
    }
    // False when the step was destroyed while the locale was being applied, though the choices are
    // saved.
    co_return bool(self);
}

void LanguageStepState::continueStep() {
    reportWhenSaved(saveChoices());
}

} // namespace zivazivu

#include "moc_language_step_state.cpp"
