// The registration form: validates, creates the account (which signs the
// user in), saves the optional gender and birth date to the profile and
// opens "/home" with nothing below it.
#pragma once

#include <QCoroTask>
#include <QDate>
#include <QDateTime>
#include <QObject>
#include <QVariantMap>
#include <QtQmlIntegration/qqmlintegration.h>

#include <functional>
#include <optional>

namespace zivazivu {

class RegisterScreenState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool loading READ loading NOTIFY changed)
    Q_PROPERTY(QString errorText READ errorText NOTIFY changed)
    // One of "Masculin", "Feminin", "Nespecificat", or empty.
    Q_PROPERTY(QString gender READ gender WRITE setGender NOTIFY changed)
    // The day, month and year in numbers, as the language writes them
    // ("21.03.1988", "03/21/1988"), or empty.
    Q_PROPERTY(QString birthDateText READ birthDateText NOTIFY changed)
    // The date picker's years, and the day it opens on.
    Q_PROPERTY(QDateTime pickerFirst READ pickerFirst CONSTANT)
    Q_PROPERTY(QDateTime pickerLast READ pickerLast CONSTANT)
    Q_PROPERTY(QDateTime pickerStart READ pickerStart NOTIFY changed)
    // The message under each field, empty when it passed.
    Q_PROPERTY(QString firstNameError READ firstNameError NOTIFY changed)
    Q_PROPERTY(QString lastNameError READ lastNameError NOTIFY changed)
    Q_PROPERTY(QString emailError READ emailError NOTIFY changed)
    Q_PROPERTY(QString passwordError READ passwordError NOTIFY changed)
    Q_PROPERTY(QString confirmationError READ confirmationError NOTIFY changed)
public:
    struct Dependencies {
        std::function<QCoro::Task<void>(QString email, QString firstName, QString lastName,
                                        QString password)>
            createAccount;
        std::function<QCoro::Task<void>()> refreshProfile;
        std::function<QCoro::Task<void>(QVariantMap change)> saveProfile;
        std::function<void()> enter;
        std::function<QDate()> today;
    };
    static Dependencies defaultDependencies();

    explicit RegisterScreenState(QObject* parent = nullptr);
    RegisterScreenState(Dependencies dependencies, QObject* parent = nullptr);

    bool loading() const { return m_loading; }
    QString errorText() const { return m_errorText; }
    QString gender() const { return m_gender; }
    void setGender(const QString& gender);
    QString birthDateText() const;
    QDate earliestBirthDate() const;
    QDate latestBirthDate() const;
    QDate initialBirthDate() const;
    // The date wheel's bounds and first date, at local midnight.
    QDateTime pickerFirst() const { return earliestBirthDate().startOfDay(); }
    QDateTime pickerLast() const { return latestBirthDate().startOfDay(); }
    QDateTime pickerStart() const { return initialBirthDate().startOfDay(); }
    QVariantMap fieldErrors() const { return m_fieldErrors; }
    QString firstNameError() const { return fieldError("firstName"); }
    QString lastNameError() const { return fieldError("lastName"); }
    QString emailError() const { return fieldError("email"); }
    QString passwordError() const { return fieldError("password"); }
    QString confirmationError() const { return fieldError("confirmation"); }

    // Kept within the picker's bounds.
    void chooseBirthDate(const QDate& date);
    Q_INVOKABLE void chooseBirthDate(const QDateTime& time) { chooseBirthDate(time.date()); }
    Q_INVOKABLE void submit(const QString& firstName, const QString& lastName, const QString& email,
                            const QString& password, const QString& confirmation);

    // Checks the fields again as they change; only a message already shown
    // is updated, so that a corrected field loses its message.
    Q_INVOKABLE void recheck(const QString& firstName, const QString& lastName,
                             const QString& email, const QString& password,
                             const QString& confirmation);

    QCoro::Task<void> handleRegister(QString firstName, QString lastName, QString email,
                                     QString password, QString confirmation);

Q_SIGNALS:
    void changed();

private:
    QString fieldError(const char* field) const {
        return m_fieldErrors.value(QString::fromLatin1(field)).toString();
    }
    static QVariantMap errorsOf(const QString& firstName, const QString& lastName,
                                const QString& email, const QString& password,
                                const QString& confirmation);
    bool validate(const QString& firstName, const QString& lastName, const QString& email,
                  const QString& password, const QString& confirmation);

    Dependencies m_dependencies;
    bool m_loading = false;
    QString m_errorText;
    QString m_gender;
    std::optional<QDate> m_birthDate;
    QVariantMap m_fieldErrors;
};

} // namespace zivazivu
