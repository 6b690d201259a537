/*
 * Builds the ICU locale for a tag and copies text between QString and ICU strings.
 */
#include "l10n/icu_locale.h"

namespace zivazivu {

icu::Locale formattingLocale(const QString& tag) {
    // ICU reads "ro_RO" and "ro-RO" alike.
    icu::Locale locale(tag.toUtf8().constData());
    if (locale.isBogus())
        return icu::Locale::getRoot();
    // Any region counts: "ar_EG" becomes "ar_EG@calendar=gregorian;numbers=latn".
    if (qstrcmp(locale.getLanguage(), "ar") == 0) {
        UErrorCode status = U_ZERO_ERROR;
        locale.setKeywordValue("numbers", "latn", status);
        locale.setKeywordValue("calendar", "gregorian", status);
    }
    return locale;
}

icu::UnicodeString toIcu(const QString& text) {
    return icu::UnicodeString(reinterpret_cast<const UChar*>(text.utf16()),
                              static_cast<int32_t>(text.size()));
}

QString fromIcu(const icu::UnicodeString& text) {
    // ICU's buffer need not end in a null character, so the length is passed along; the QString
    // takes its own copy.
    return QString(reinterpret_cast<const QChar*>(text.getBuffer()), text.length());
}

} // namespace zivazivu
