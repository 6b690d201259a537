// The light or dark look, kept in the local preferences. The UI kit's tokens
// bind to `dark`.
#pragma once

#include "state/preferences_service.h"

#include <QCoroTask>
#include <QObject>
#include <QQmlParserStatus>
#include <QtQmlIntegration/qqmlintegration.h>

#include <stdexcept>

namespace zivazivu {

class ThemeProvider : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    // "light" or "dark".
    Q_PROPERTY(QString mode READ mode NOTIFY modeChanged)
    Q_PROPERTY(bool dark READ dark NOTIFY modeChanged)
    // Set once the saved mode has been read, whether or not that worked.
    Q_PROPERTY(bool initialized READ initialized NOTIFY initializedChanged)
public:
    class ChangeFailed : public std::runtime_error {
    public:
        using std::runtime_error::runtime_error;
    };

    explicit ThemeProvider(QObject* parent = nullptr);
    ThemeProvider(PreferencesService preferences, QObject* parent = nullptr);

    // The provider the interface was built with (the last one completed), or
    // none yet.
    static ThemeProvider* application();

    QString mode() const;
    bool dark() const { return m_dark; }
    bool initialized() const { return m_initialized; }

    // Reads the saved mode: "dark" is dark, anything else light. Never fails.
    QCoro::Task<void> initialize();
    // Saves the name, then applies it; throws ChangeFailed ("Failed to change
    // theme: " and the cause) and keeps the mode when the save fails.
    QCoro::Task<void> setThemeMode(QString name);
    // For the settings page: a failure arrives as changeFailed.
    Q_INVOKABLE void chooseThemeMode(const QString& name);

    void classBegin() override {}
    void componentComplete() override;

Q_SIGNALS:
    void modeChanged();
    void initializedChanged();
    void changeFailed(const QString& message);

private:
    QCoro::Task<void> choose(QString name);

    PreferencesService m_preferences;
    bool m_dark = false;
    bool m_initialized = false;
};

} // namespace zivazivu
