// The ICU locale that dates and numbers of an application locale tag are
// written in.
#pragma once

#include <QString>

#include <unicode/locid.h>

namespace zivazivu {

// "ro_RO", "de", "ar_SA"; a tag ICU cannot read gives the root locale. The
// Arabic texts write ASCII digits and Gregorian dates, so every Arabic tag
// formats with Latin digits and the Gregorian calendar, whatever its region
// would choose.
icu::Locale formattingLocale(const QString& tag);

} // namespace zivazivu
