// The settings page: the stored language and theme with their choosers,
// the quick tiles' summaries (account name, ongoing conditions), the
// active person's first name, and the full sign-out.
#pragma once

#include "state/preferences_service.h"

#include <QCoroTask>
#include <QObject>
#include <QtQmlIntegration/qqmlintegration.h>

#include <functional>
#include <memory>
#include <optional>

namespace zivazivu {

class LocaleProvider;
class SearchSheetModel;
class ThemeProvider;

class SettingsPageState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString languageCode READ languageCode NOTIFY changed)
    Q_PROPERTY(QString languageName READ languageName NOTIFY changed)
    Q_PROPERTY(bool changingLanguage READ changingLanguage NOTIFY changed)
    Q_PROPERTY(QString themeMode READ themeMode NOTIFY changed)
    Q_PROPERTY(bool changingTheme READ changingTheme NOTIFY changed)
    Q_PROPERTY(bool loggingOut READ loggingOut NOTIFY changed)
    Q_PROPERTY(QString profileSubtitle READ profileSubtitle NOTIFY changed)
    Q_PROPERTY(QString conditionsSubtitle READ conditionsSubtitle NOTIFY changed)
    Q_PROPERTY(QString activeName READ activeName NOTIFY changed)
    Q_PROPERTY(zivazivu::SearchSheetModel* languageSheet READ languageSheet CONSTANT)
public:
    using SignOut = std::function<QCoro::Task<void>()>;

    explicit SettingsPageState(QObject* parent = nullptr);
    ~SettingsPageState() override;

    // Test seams; by default the providers the interface was built with.
    void setProviders(LocaleProvider* locale, ThemeProvider* theme);
    void setPreferences(PreferencesService preferences);
    void setSignOut(SignOut signOut);

    QString languageCode() const { return m_language; }
    QString languageName() const;
    bool changingLanguage() const { return m_changingLanguage; }
    QString themeMode() const { return m_theme; }
    bool changingTheme() const { return m_changingTheme; }
    bool loggingOut() const { return m_loggingOut; }
    QString profileSubtitle() const;
    QString conditionsSubtitle() const;
    QString activeName() const;
    SearchSheetModel* languageSheet() { return m_languageSheet.get(); }

    // Reads the stored choices and the conditions; run once by the page.
    Q_INVOKABLE void start();
    // Fills the language sheet, then asks the page to show it.
    Q_INVOKABLE void openLanguages();
    Q_INVOKABLE void chooseLanguage(const QString& code);
    Q_INVOKABLE void chooseTheme(const QString& mode);
    Q_INVOKABLE void logout();
    Q_INVOKABLE void showStreak();
    Q_INVOKABLE void openPrivacyPolicy();

    QCoro::Task<void> readStoredChoices();
    QCoro::Task<bool> fillLanguageSheet();
    QCoro::Task<void> changeLanguage(QString code);
    QCoro::Task<void> changeTheme(QString mode);
    QCoro::Task<void> logoutNow();

Q_SIGNALS:
    void changed();
    void languageSheetReady();

private:
    LocaleProvider* locale() const;
    ThemeProvider* theme() const;

    std::optional<PreferencesService> m_preferences;
    std::unique_ptr<SearchSheetModel> m_languageSheet;
    LocaleProvider* m_locale = nullptr;
    ThemeProvider* m_themeProvider = nullptr;
    SignOut m_signOut;
    QString m_language = QStringLiteral("ro");
    QString m_theme = QStringLiteral("light");
    bool m_started = false;
    bool m_changingLanguage = false;
    bool m_changingTheme = false;
    bool m_loggingOut = false;
};

} // namespace zivazivu
