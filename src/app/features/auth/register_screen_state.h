// The registration form: validates, creates the account (which signs the
// user in), saves the optional gender and birth date to the profile and
// opens "/home" with nothing below it.
#pragma once

#include <QCoroTask>
#include <QDate>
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
    // "dd.MM.yyyy", or empty.
    Q_PROPERTY(QString birthDateText READ birthDateText NOTIFY changed)
    // The date picker's years, and the day it opens on.
    Q_PROPERTY(int earliestBirthYear READ earliestBirthYear CONSTANT)
    Q_PROPERTY(int latestBirthYear READ latestBirthYear CONSTANT)
    Q_PROPERTY(int initialBirthYear READ initialBirthYear NOTIFY changed)
    Q_PROPERTY(int initialBirthMonth READ initialBirthMonth NOTIFY changed)
    Q_PROPERTY(int initialBirthDay READ initialBirthDay NOTIFY changed)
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
    int earliestBirthYear() const { return earliestBirthDate().year(); }
    int latestBirthYear() const { return latestBirthDate().year(); }
    int initialBirthYear() const { return initialBirthDate().year(); }
    int initialBirthMonth() const { return initialBirthDate().month(); }
    int initialBirthDay() const { return initialBirthDate().day(); }
    QVariantMap fieldErrors() const { return m_fieldErrors; }
    QString firstNameError() const { return fieldError("firstName"); }
    QString lastNameError() const { return fieldError("lastName"); }
    QString emailError() const { return fieldError("email"); }
    QString passwordError() const { return fieldError("password"); }
    QString confirmationError() const { return fieldError("confirmation"); }

    // Kept within the picker's bounds.
    void chooseBirthDate(const QDate& date);
    Q_INVOKABLE void chooseBirthDate(int year, int month, int day);
    Q_INVOKABLE void submit(const QString& firstName, const QString& lastName, const QString& email,
                            const QString& password, const QString& confirmation);

    QCoro::Task<void> handleRegister(QString firstName, QString lastName, QString email,
                                     QString password, QString confirmation);

Q_SIGNALS:
    void changed();

private:
    QString fieldError(const char* field) const {
        return m_fieldErrors.value(QString::fromLatin1(field)).toString();
    }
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
