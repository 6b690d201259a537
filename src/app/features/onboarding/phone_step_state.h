// The phone step: a country (and with it the dial code) and the national
// number, stored on the server in E.164 form with the country.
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

class PhoneStepState : public zivazivu::OnboardingStepState, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    // The country the server holds; decides the first choice.
    Q_PROPERTY(QString initialCountry READ initialCountry WRITE setInitialCountry NOTIFY changed)
    Q_PROPERTY(QString number READ number WRITE setNumber NOTIFY changed)
    Q_PROPERTY(QString country READ country NOTIFY changed)
    Q_PROPERTY(QString flag READ flag NOTIFY changed)
    // "+" and the dial code.
    Q_PROPERTY(QString dialText READ dialText NOTIFY changed)
    Q_PROPERTY(bool canContinue READ canContinue NOTIFY changed)
    Q_PROPERTY(zivazivu::SearchSheetModel* countrySheet READ countrySheet CONSTANT)
public:
    struct Dependencies {
        std::function<QCoro::Task<QList<Country>>()> countries;
        std::function<QCoro::Task<void>(PreferencesUpdate)> saveOnServer;
    };
    static Dependencies defaultDependencies();

    explicit PhoneStepState(QObject* parent = nullptr);
    PhoneStepState(Dependencies dependencies, QObject* parent = nullptr);

    QString initialCountry() const { return m_initialCountry; }
    void setInitialCountry(const QString& code);
    QString number() const { return m_number; }
    void setNumber(const QString& number);
    QString country() const;
    QString flag() const;
    QString dialCode() const;
    QString dialText() const { return u'+' + dialCode(); }
    std::optional<QString> internationalNumber() const;
    bool canContinue() const { return internationalNumber() && !saving(); }
    // The server's countries that have a dial code, else the dial-code table.
    SearchSheetModel* countrySheet() { return &m_countrySheet; }

    QCoro::Task<void> loadCountries();
    // Saves the number unless it does not compose; true when saved and the
    // step is still there.
    QCoro::Task<bool> saveNumber();

    Q_INVOKABLE void chooseCountry(const QVariant& code);
    // Saves, then reports `done`.
    Q_INVOKABLE void continueStep();

    void classBegin() override {}
    void componentComplete() override;

private:
    void refreshSheet();

    Dependencies m_dependencies;
    QString m_initialCountry;
    // Until the user picks one, the country follows the initial code.
    std::optional<QString> m_country;
    QString m_number;
    QList<Country> m_countries;
    SearchSheetModel m_countrySheet;
};

} // namespace zivazivu
