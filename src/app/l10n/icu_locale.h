// The ICU locale that dates and numbers of an application locale tag are
// written in, and texts passed to and from ICU.
#pragma once

#include <QString>

#include <unicode/locid.h>
#include <unicode/unistr.h>

namespace zivazivu {

// "ro_RO", "de", "ar_SA"; a tag ICU cannot read gives the root locale. The
// Arabic texts write ASCII digits and Gregorian dates, so every Arabic tag
// formats with Latin digits and the Gregorian calendar, whatever its region
// would choose.
icu::Locale formattingLocale(const QString& tag);

// The same UTF-16 text on either side.
icu::UnicodeString toIcu(const QString& text);
QString fromIcu(const icu::UnicodeString& text);

} // namespace zivazivu
