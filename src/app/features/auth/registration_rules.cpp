/*
 * Checks the registration form's values and words its refusals. Each validator returns the
 * translated message of the first rule broken, or none when the value passes. The date functions
 * take today as an argument, so they depend on no clock, and the picker's upper bound agrees with
 * the age check.
 */
#include "features/auth/registration_rules.h"

#include "core/auth/email_address.h"
#include "l10n/t.h"

namespace zivazivu {

std::optional<QString> validateRequired(const QString& value, const QString& fieldName) {
    if (value.trimmed().isEmpty())
        return T()->rsObligatoriu(fieldName);
    return std::nullopt;
}

std::optional<QString> validateEmail(const QString& value) {
    // Surrounding spaces are forgiven here, which holds because handleRegister trims the email
    // before sending it.
    const QString trimmed = value.trimmed();
    if (trimmed.isEmpty())
        return T()->rsEmailUlEsteObligatoriu();
    if (!isEmailAddress(trimmed))
        return T()->rsAdresaDeEmailInvalida();
    return std::nullopt;
}

std::optional<QString> validatePassword(const QString& value) {
    if (value.isEmpty())
        return T()->rsParolaEsteObligatorie();
    // Six characters is the least that passes. The password is not trimmed, so spaces count.
    if (value.size() <= 5)
        return T()->rsParolaTrebuieSaAibaMinim();
    return std::nullopt;
}

std::optional<QString> validateConfirmPassword(const QString& value, const QString& password) {
    if (value.isEmpty())
        return T()->rsConfirmaParola();
    if (value != password)
        return T()->rsParoleleNuCorespund();
    return std::nullopt;
}

int ageOn(const QDate& birth, const QDate& today) {
    // The difference in years is one too many until the birthday comes round. Born 2006-08-20, on
    // 2024-05-10: 2024 - 2006 = 18, but May is before August, so the age is 17.
    int age = today.year() - birth.year();
    if (today.month() < birth.month() ||
        (today.month() == birth.month() && today.day() < birth.day()))
        --age;
    return age;
}

std::optional<QString> validateBirthDate(const QDate& birth, const QDate& today) {
    // The future is tested first, because such a date would also fail the age check and get the
    // less fitting message.
    if (birth > today)
        return T()->rsDataNasteriiTrebuieSaFie();
    if (ageOn(birth, today) < 18)
        return T()->rsTrebuieSaAiMinim18();
    return std::nullopt;
}

QDate earliestBirthDate(const QDate& today) {
    return QDate(today.year() - 120, 1, 1);
}

QDate latestBirthDate(const QDate& today) {
    return today.addYears(-18);
}

QDate initialBirthDate(const std::optional<QDate>& chosen, const QDate& today) {
    const QDate initial = chosen.value_or(QDate(today.year() - 25, 1, 1));
    // The default of 1 January 25 years back is already earlier than the limit, so the cap can
    // only move a chosen date.
    return std::min(initial, latestBirthDate(today));
}

QString registrationErrorText(const QString& code) {
    if (code == u"email-already-in-use")
        return T()->rsEmailDejaInregistrat();
    if (code == u"weak-password")
        return T()->rsParolaPreaSlabaMinim6();
    if (code == u"invalid-email")
        return T()->rsAdresaDeEmailInvalida();
    if (code == u"operation-not-allowed")
        return T()->rsInregistrareaCuEmailParolaNu();
    // An unlisted code still gives a message, with the code inside it.
    return T()->rsEroareLaInregistrareP1(code);
}

} // namespace zivazivu
