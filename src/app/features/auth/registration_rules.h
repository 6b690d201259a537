// The checks of the registration form, each giving its message or none.
#pragma once

#include <QDate>
#include <QString>

#include <optional>

namespace zivazivu {

std::optional<QString> validateRequired(const QString& value, const QString& fieldName);
std::optional<QString> validateEmail(const QString& value);
std::optional<QString> validatePassword(const QString& value);
std::optional<QString> validateConfirmPassword(const QString& value, const QString& password);

// Whole years from `birth` to `today`.
int ageOn(const QDate& birth, const QDate& today);
// A birth date in the future or under 18 years: its message.
std::optional<QString> validateBirthDate(const QDate& birth, const QDate& today);

// The date picker's bounds: 1 January 120 years ago to today 18 years ago.
QDate earliestBirthDate(const QDate& today);
QDate latestBirthDate(const QDate& today);
// The chosen date, else 1 January 25 years ago, kept within the bounds.
QDate initialBirthDate(const std::optional<QDate>& chosen, const QDate& today);

// The message of a refused account creation, by the provider's code.
QString registrationErrorText(const QString& code);

} // namespace zivazivu
