/*
 * Gives QML the formatting functions by passing each call to a `LocaleFormat` value. `setTag`
 * replaces that value without a signal, so its caller must tell bindings to re-evaluate.
 */
#include "l10n/l10n_format.h"

#include "l10n/letter_case.h"

namespace zivazivu {

L10nFormat::L10nFormat(QObject* parent)
    : QObject(parent)
    , m_format(LocaleFormat::current()) {}

void L10nFormat::setTag(const QString& tag) {
    m_format = LocaleFormat(tag);
}

QString L10nFormat::date(const QDateTime& time, const QString& pattern) const {
    return m_format.date(time, pattern);
}

QString L10nFormat::skeleton(const QDateTime& time, const QString& skeleton) const {
    return m_format.skeleton(time, skeleton);
}

QString L10nFormat::number(double value, int minFractionDigits, int maxFractionDigits) const {
    return m_format.number(value, minFractionDigits, maxFractionDigits);
}

QString L10nFormat::shortWeekdayName(const QDateTime& time) const {
    // Takes the calendar day in the time's own time zone, with no conversion.
    return m_format.shortWeekdayName(time.date());
}

QString L10nFormat::shortMonthName(const QDateTime& time) const {
    return m_format.shortMonthName(time.date());
}

double L10nFormat::tracking(double spacing) const {
    // Testing the script covers every language written in it: for a spacing of 1.5, "ar_SA" and
    // "hi" give 0 and "ro_RO" gives 1.5.
    const QLocale::Script script = QLocale(m_format.tag()).script();
    return script == QLocale::ArabicScript || script == QLocale::DevanagariScript ? 0 : spacing;
}

QString L10nFormat::upperCased(const QString& text) const {
    // The qualifier is needed because the member's name hides the free function.
    return zivazivu::upperCased(text, m_format.tag());
}

} // namespace zivazivu

#include "moc_l10n_format.cpp"
