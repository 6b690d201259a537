// Date and number formats of the current locale as QML calls them.
#pragma once

#include "l10n/locale_format.h"

#include <QObject>
#include <QtQmlIntegration/qqmlintegration.h>

namespace zivazivu {

class L10nFormat : public QObject {
    Q_OBJECT
    QML_ANONYMOUS

public:
    explicit L10nFormat(QObject* parent);

    void setTag(const QString& tag);

    Q_INVOKABLE QString date(const QDateTime& time, const QString& pattern) const;
    Q_INVOKABLE QString skeleton(const QDateTime& time, const QString& skeleton) const;
    Q_INVOKABLE QString number(double value, int minFractionDigits, int maxFractionDigits) const;
    Q_INVOKABLE QString shortWeekdayName(const QDateTime& time) const;
    Q_INVOKABLE QString shortMonthName(const QDateTime& time) const;
    // The letter spacing `spacing` for text in the interface's language, or
    // none where its letters join (Arabic, Devanagari): spaced, the joins
    // come apart and a word reads as loose letters.
    Q_INVOKABLE double tracking(double spacing) const;
    // The text in capitals as the interface's language writes them (a
    // script's toUpperCase() knows no language).
    Q_INVOKABLE QString upperCased(const QString& text) const;

private:
    LocaleFormat m_format;
};

} // namespace zivazivu
