/*
 * Turns the JSON of the home answers into layouts, widgets, choices and preferences. The two outer
 * readers walk their "widgets" list and hand each element to that element's own reader, so a
 * failure in one element ends the whole read. Lists of plain texts are more lenient and drop what
 * is not a text. Optional fields that are absent fall back to a default or stay unset.
 */
#include "services/home_api.h"

#include "models/json_typed_fields.h"
#include "models/read_failure.h"

namespace zivazivu {
namespace {

using boost::json::array;
using boost::json::object;
using boost::json::value;

QString requiredText(const object& json, std::string_view key) {
    return json::string(json, key);
}

// A list of texts; absent or null give an empty list. An element that is
// not a text is left out: nobody could read it, and the rest of the answer
// (the day's cards above all) stays good.
QStringList texts(const object& json, std::string_view key) {
    QStringList result;
    const array* list = json::optionalArray(json, key);
    if (!list)
        return result;
    for (const value& element : *list) {
        // For example, ["a", 3, "b"] gives "a" and "b" in that order.
        if (element.is_string())
            result << json::fromUtf8(element.get_string());
    }
    return result;
}

} // namespace

HomeWidget HomeWidget::fromJson(const object& json) {
    HomeWidget widget;
    widget.id = requiredText(json, "id");
    // An empty object still counts as data: {"data": {}} sets the field, while a missing or null
    // key leaves it unset.
    if (const object* data = json::optionalObject(json, "data"))
        widget.data = *data;
    return widget;
}

HomeLayout HomeLayout::fromJson(const object& json) {
    HomeLayout layout;
    if (const array* widgets = json::optionalArray(json, "widgets")) {
        // An element that is not an object raises a failure instead of being skipped. The order of
        // the list is kept, because entries promises the server's order.
        for (const object* element : json::objects(*widgets, json::NonObjects::Fail))
            layout.entries.push_back(HomeWidget::fromJson(*element));
    }
    layout.focus = texts(json, "focus");
    // Falls back to the value the member was initialised with, so the default text stands only in
    // the struct.
    layout.source = json::optionalString(json, "source").value_or(layout.source);
    layout.goals = texts(json, "goals");
    layout.questionnairePending = json::optionalBool(json, "questionnaire_pending").value_or(false);
    return layout;
}

const HomeWidget* HomeLayout::byId(const QString& id) const {
    // The pointer leads into entries, so it holds only while the layout lives and the vector is
    // unchanged. Callers must expect null for an id that is not in the layout.
    for (const HomeWidget& entry : entries) {
        if (entry.id == id)
            return &entry;
    }
    return nullptr;
}

HomeWidgetChoice HomeWidgetChoice::fromJson(const object& json) {
    HomeWidgetChoice choice;
    choice.id = requiredText(json, "id");
    choice.label = requiredText(json, "label");
    choice.hint = json::optionalString(json, "hint").value_or(QString());
    choice.fixed = json::optionalBool(json, "fixed").value_or(false);
    choice.choice = json::optionalString(json, "choice");
    return choice;
}

HomePreferences HomePreferences::fromJson(const object& json) {
    HomePreferences preferences;
    preferences.goals = texts(json, "goals");
    if (const array* widgets = json::optionalArray(json, "widgets")) {
        for (const object* element : json::objects(*widgets, json::NonObjects::Fail))
            preferences.choices.push_back(HomeWidgetChoice::fromJson(*element));
    }
    // Checked for its kind only; nobody keeps it.
    json::optionalBool(json, "questionnaire_done");
    return preferences;
}

} // namespace zivazivu
