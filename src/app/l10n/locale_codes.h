// Language and country codes as the catalogue lookup compares them.
#pragma once

#include <QString>

namespace zivazivu {

// A deprecated language subtag replaced by its preferred value ("mo" -> "ro",
// "iw" -> "he"); any other code unchanged.
QString normalizedLanguageCode(const QString& code);

// A deprecated region code replaced by its successor ("DD" -> "DE").
QString normalizedCountryCode(const QString& code);

// The supported language of a language code after normalising it, or the
// fallback language (Romanian) when the code names none of them.
QString supportedLanguageOrFallback(const QString& code);

inline const QString fallbackLanguageCode = QStringLiteral("ro");

} // namespace zivazivu
