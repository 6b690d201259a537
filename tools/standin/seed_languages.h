// Texts the seed holds in several languages, answered in the caller's.
#pragma once

#include <boost/json.hpp>

#include <QString>

namespace zivazivu::standin {

// Replaces every member "<key>_by_lang" (an object from language code to
// value), at any depth, by "<key>" in the language `lang` names ("de",
// "pt-BR", "zh_CN"), in English where the seed lacks that language, and in
// Romanian where it lacks English too.
void answerInLanguage(boost::json::value& json, const QString& lang);

} // namespace zivazivu::standin
