/*
 * Looks up the language an account prefers, and settles the multilingual members of a JSON value
 * to one language in place. The walk goes from the outside in: an object first swaps its own
 * language objects for single values, then its members are visited, the swapped-in values
 * included.
 */
#include "standin/seed_languages.h"

#include "standin/caller.h"
#include "standin/person_records.h"

#include <string>
#include <vector>

namespace zivazivu::standin {
namespace {

using boost::json::array;
using boost::json::object;
using boost::json::value;

constexpr std::string_view kSuffix = "_by_lang";

const value* chosen(const object& texts, const std::string& language) {
    for (const std::string& code : {language, std::string("en"), std::string("ro")})
        if (const value* text = texts.if_contains(code))
            return text;
    return nullptr;
}

} // namespace

// The account is looked up by the caller's email, or by uid when that is empty. A missing user or
// preferences object gives an empty text.
QString accountLanguage(const JsonStore& store, const http::Request& request) {
    const Caller caller = requireCaller(request);
    const value* users = store.find("account_users");
    const value* user =
        users && users->is_object()
            ? users->as_object().if_contains(
                  (caller.email.isEmpty() ? caller.uid : caller.email).toStdString())
            : nullptr;
    const value* preferences =
        user && user->is_object() ? user->as_object().if_contains("preferences") : nullptr;
    return preferences && preferences->is_object()
               ? textOf(preferences->as_object(), "preferred_language")
               : QString();
}

void answerInLanguage(value& json, const QString& lang) {
    const std::string language =
        lang.section(u'-', 0, 0).section(u'_', 0, 0).trimmed().toLower().toStdString();
    if (array* list = json.if_array()) {
        for (value& element : *list)
            answerInLanguage(element, lang);
        return;
    }
    object* map = json.if_object();
    if (!map)
        return;
    // Names are gathered first because the loop below adds and erases members, which would upset a
    // walk over the same object.
    std::vector<std::string> keys;
    for (const auto& member : *map)
        if (member.key().ends_with(kSuffix) && member.value().is_object())
            keys.emplace_back(member.key());
    for (const std::string& key : keys) {
        // For "fr", {"title_by_lang": {"en": "Sleep"}} becomes {"title": "Sleep"}. With none of
        // the three languages present the member is simply dropped.
        if (const value* text = chosen(map->at(key).as_object(), language))
            (*map)[key.substr(0, key.size() - kSuffix.size())] = *text;
        map->erase(key);
    }
    for (auto& member : *map)
        answerInLanguage(member.value(), lang);
}

} // namespace zivazivu::standin
