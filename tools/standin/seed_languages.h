// Texts the seed holds in several languages, answered in the caller's.
#pragma once

#include "standin/json_store.h"

#include "http/http_message.h"

#include <boost/json.hpp>

#include <QString>

namespace zivazivu::standin {

// The language the caller's account chose ("preferred_language"). Requests
// name none, so a real server writes its texts in this one.
QString accountLanguage(const JsonStore& store, const http::Request& request);

// Replaces every member "<key>_by_lang" (an object from language code to
// value), at any depth, by "<key>" in the language `lang` names ("de",
// "pt-BR", "zh_CN"), in English where the seed lacks that language, and in
// Romanian where it lacks English too.
void answerInLanguage(boost::json::value& json, const QString& lang);

} // namespace zivazivu::standin
