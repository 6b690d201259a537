// Dates and numbers written the way a locale writes them (ICU's CLDR data),
// in the local time zone.
#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>

namespace zivazivu {

class LocaleFormat {
public:
    // `tag` as appLocaleTag() gives it: "ro_RO", "de".
    explicit LocaleFormat(QString tag)
        : m_tag(std::move(tag)) {}
    // The format of appLocaleTag().
    static LocaleFormat current();

    const QString& tag() const { return m_tag; }

    // A fixed pattern of CLDR pattern letters: "d MMM yyyy", "HH:mm", "EEEE".
    QString date(const QDateTime& time, const QString& pattern) const;
    QString date(QDate date, const QString& pattern) const;
    // The locale's best pattern for a skeleton: "yMMMd", "MMMMEEEEd", "jm".
    QString skeleton(const QDateTime& time, const QString& skeleton) const;
    QString skeleton(QDate date, const QString& skeleton) const;
    // That best pattern itself, for a formatter of its own.
    QString pattern(const QString& skeleton) const;
    // The days from `from` to `to` as the locale writes such a span for a
    // skeleton, naming once what both share: "1 – 15 feb. 2026",
    // "1 feb. – 15 mar. 2026", "Feb 1 – Mar 15, 2026".
    QString interval(QDate from, QDate to, const QString& skeleton) const;
    // A decimal number with the locale's separators and grouping, rounded to
    // at most `maxFractionDigits` (halves away from zero: 0.05 gives 0.1) and
    // padded to `minFractionDigits`.
    QString number(double value, int minFractionDigits = 0, int maxFractionDigits = 0) const;

    // The items as the locale lists them: "a, b și c", "a、b和c".
    QString list(const QStringList& items) const;

    QString shortWeekdayName(QDate date) const;
    // The weekday in its narrowest form, one letter in most languages.
    QString narrowWeekdayName(QDate date) const;
    QString shortMonthName(QDate date) const;

private:
    QString m_tag;
};

} // namespace zivazivu
