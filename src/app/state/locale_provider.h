// The interface language: the locale the user chose, kept in the local
// preferences and on the app server, and published process-wide for every
// message lookup and for date and number formatting.
#pragma once

#include "state/preferences_service.h"

#include <QCoroTask>
#include <QLocale>
#include <QObject>
#include <QQmlParserStatus>
#include <QtQmlIntegration/qqmlintegration.h>

#include <functional>

namespace zivazivu {

class LocaleProvider : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(QString languageCode READ languageCode NOTIFY localeChanged)
    Q_PROPERTY(QString countryCode READ countryCode NOTIFY localeChanged)
    // "ro_RO", or the language alone when there is no country.
    Q_PROPERTY(QString tag READ tag NOTIFY localeChanged)
    // The interface runs right to left while its texts are in a language
    // written that way (Arabic).
    Q_PROPERTY(bool rightToLeft READ rightToLeft NOTIFY localeChanged)
public:
    // Sends the chosen language and country to the app server.
    using ServerSave = std::function<QCoro::Task<void>(QString language, QString country)>;

    // PATCHes the account's preferences: the save of the interface's own
    // provider.
    static ServerSave accountSave();

    explicit LocaleProvider(QObject* parent = nullptr);
    LocaleProvider(PreferencesService preferences, QObject* parent = nullptr);

    // The last published locale of the process; ro_RO until a provider sets one.
    static QLocale current();
    // The provider the interface was built with (the last one completed), or
    // none yet.
    static LocaleProvider* application();

    QString languageCode() const { return m_language; }
    QString countryCode() const { return m_country; }
    QString tag() const;
    bool rightToLeft() const { return m_rightToLeft; }

    // Without one, a choice stays local.
    void setServerSave(ServerSave save) { m_serverSave = std::move(save); }

    // Reads the saved choice and publishes it; never fails.
    QCoro::Task<void> initialize();
    // Publishes at once, then saves locally and on the server, which is
    // told process-wide once answered; failures are only logged.
    QCoro::Task<void> setLocale(QString language, QString country);
    Q_INVOKABLE void chooseLocale(const QString& language, const QString& country);
    // Shows a language already stored, such as the account's own read back
    // from the server at sign-in: published at once, written nowhere.
    void adopt(const QString& language, const QString& country);

    void classBegin() override {}
    // The element starts reading the saved choice as soon as it exists.
    void componentComplete() override;

Q_SIGNALS:
    void localeChanged();

private:
    void publish(const QString& language, const QString& country);

    PreferencesService m_preferences;
    ServerSave m_serverSave;
    QString m_language = QStringLiteral("ro");
    QString m_country = QStringLiteral("RO");
    bool m_rightToLeft = false;
};

} // namespace zivazivu
