// The language, country and nationality step: offers the server's lists
// (or fixed ones when they cannot be had), saves the three choices on the
// server and on this machine, and switches the application's language.
#pragma once

#include "features/onboarding/onboarding_step_state.h"
#include "services/preferences_api.h"
#include "widgets/search_sheet.h"

#include <QCoroTask>
#include <QQmlParserStatus>
#include <QtQmlIntegration/qqmlintegration.h>

#include <functional>
#include <optional>

namespace zivazivu {

class LanguageStepState : public zivazivu::OnboardingStepState, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(bool loaded READ loaded NOTIFY changed)
    Q_PROPERTY(QString languageName READ languageName NOTIFY changed)
    // The English name when it differs from the native one.
    Q_PROPERTY(QString languageDetail READ languageDetail NOTIFY changed)
    Q_PROPERTY(QString countryFlag READ countryFlag NOTIFY changed)
    Q_PROPERTY(QString countryName READ countryName NOTIFY changed)
    Q_PROPERTY(QString nationalityFlag READ nationalityFlag NOTIFY changed)
    Q_PROPERTY(QString nationalityName READ nationalityName NOTIFY changed)
    Q_PROPERTY(bool canContinue READ canContinue NOTIFY changed)
    Q_PROPERTY(zivazivu::SearchSheetModel* languageSheet READ languageSheet CONSTANT)
    Q_PROPERTY(zivazivu::SearchSheetModel* countrySheet READ countrySheet CONSTANT)
    Q_PROPERTY(zivazivu::SearchSheetModel* nationalitySheet READ nationalitySheet CONSTANT)
public:
    struct Dependencies {
        std::function<QCoro::Task<QList<Language>>()> languages;
        std::function<QCoro::Task<QList<Country>>()> countries;
        // The language code the application shows now.
        std::function<QString()> currentLanguage;
        std::function<QCoro::Task<void>(PreferencesUpdate)> saveOnServer;
        std::function<QCoro::Task<void>(QString language, QString country)> saveLocally;
        // Switches the running application to the locale.
        std::function<QCoro::Task<void>(QString language, QString country)> applyLocale;
    };
    static Dependencies defaultDependencies();

    static const QList<Language>& fallbackLanguages();
    static const QList<Country>& fallbackCountries();

    explicit LanguageStepState(QObject* parent = nullptr);
    LanguageStepState(Dependencies dependencies, QObject* parent = nullptr);

    bool loaded() const { return m_loaded; }
    QString languageName() const;
    QString languageDetail() const;
    QString countryFlag() const;
    QString countryName() const;
    QString nationalityFlag() const;
    QString nationalityName() const;
    bool canContinue() const;
    SearchSheetModel* languageSheet() { return &m_languageSheet; }
    SearchSheetModel* countrySheet() { return &m_countrySheet; }
    SearchSheetModel* nationalitySheet() { return &m_nationalitySheet; }

    const std::optional<Language>& language() const { return m_language; }
    const std::optional<Country>& country() const { return m_country; }
    const std::optional<Country>& nationality() const { return m_nationality; }
    const QList<Language>& languages() const { return m_languages; }
    const QList<Country>& countries() const { return m_countries; }

    QCoro::Task<void> load();
    // Saves on the server and here, then switches the language; true when
    // saved and the step is still there.
    QCoro::Task<bool> saveChoices();

    Q_INVOKABLE void chooseLanguage(const QVariant& code);
    Q_INVOKABLE void chooseCountry(const QVariant& code);
    Q_INVOKABLE void chooseNationality(const QVariant& code);
    // Saves, then reports `done`.
    Q_INVOKABLE void continueStep();

    void classBegin() override {}
    void componentComplete() override { load(); }

private:
    void refreshSheets();
    void announce();
    // Makes the list's entry with the code the choice; false when none has it.
    static bool pick(const QList<Country>& list, std::optional<Country>& slot,
                     const QVariant& code);

    Dependencies m_dependencies;
    bool m_loaded = false;
    QList<Language> m_languages;
    QList<Country> m_countries;
    std::optional<Language> m_language;
    std::optional<Country> m_country;
    std::optional<Country> m_nationality;
    bool m_nationalityChanged = false;
    SearchSheetModel m_languageSheet;
    SearchSheetModel m_countrySheet;
    SearchSheetModel m_nationalitySheet;
};

} // namespace zivazivu
