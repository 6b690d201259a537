/*
 * Turns a language code into that language's own name, through a table built on the first call and
 * kept for later ones.
 */
#include "pages/language_names.h"

#include <QHash>

namespace zivazivu {

QString settingsLanguageName(const QString& code) {
    static const QHash<QString, QString> kNames{
        {u"ro"_qs, u"Română"_qs},    {u"en"_qs, u"English"_qs},    {u"es"_qs, u"Español"_qs},
        {u"fr"_qs, u"Français"_qs},  {u"de"_qs, u"Deutsch"_qs},    {u"it"_qs, u"Italiano"_qs},
        {u"pt"_qs, u"Português"_qs}, {u"nl"_qs, u"Nederlands"_qs}, {u"pl"_qs, u"Polski"_qs},
        {u"ru"_qs, u"Русский"_qs},   {u"zh"_qs, u"中文"_qs},       {u"ja"_qs, u"日本語"_qs},
        {u"ko"_qs, u"한국어"_qs},    {u"ar"_qs, u"العربية"_qs},    {u"hi"_qs, u"हिन्दी"_qs},
    };
    // Codes are matched exactly, case included: "RO" misses "ro" and comes back as "RO".
    return kNames.value(code, code.toUpper());
}

} // namespace zivazivu
