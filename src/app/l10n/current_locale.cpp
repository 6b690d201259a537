/*
 * Holds one pair of language and country codes for the process and signals when it changes. Both
 * setters end in `update`, and the getters read the stored codes, building a QLocale only on
 * request.
 */
#include "l10n/current_locale.h"

namespace zivazivu {

CurrentLocale& CurrentLocale::instance() {
    // Never deleted, so it stays valid for code that runs during static destruction.
    static CurrentLocale* locale = new CurrentLocale;
    return *locale;
}

QLocale CurrentLocale::get() {
    const CurrentLocale& self = instance();
    if (self.m_countryCode.isEmpty())
        return QLocale(self.m_languageCode);
    return QLocale(self.m_languageCode + u'_' + self.m_countryCode);
}

void CurrentLocale::set(const QLocale& locale) {
    instance().update(QLocale::languageToCode(locale.language()),
                      QLocale::territoryToCode(locale.territory()));
}

void CurrentLocale::set(const QString& languageCode, const QString& countryCode) {
    instance().update(languageCode, countryCode);
}

QString CurrentLocale::languageCode() {
    return instance().m_languageCode;
}

QString CurrentLocale::countryCode() {
    return instance().m_countryCode;
}

void CurrentLocale::update(const QString& languageCode, const QString& countryCode) {
    // Setting the same pair again emits nothing, which spares listeners a reload.
    if (languageCode == m_languageCode && countryCode == m_countryCode)
        return;
    m_languageCode = languageCode;
    m_countryCode = countryCode;
    // Emitted after both codes are stored, so a directly connected slot never reads a new language
    // with the old country.
    emit changed();
}

} // namespace zivazivu

#include "moc_current_locale.cpp"
