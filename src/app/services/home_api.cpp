#include "services/home_api.h"

#include "core/clock.h"
#include "core/network/dio_client.h"
#include "l10n/t.h"
#include "models/json_typed_fields.h"
#include "models/read_failure.h"
#include "models/server_time.h"
#include "services/read_body.h"

namespace zivazivu {
namespace {

using boost::json::array;
using boost::json::object;
using boost::json::value;

QString requiredText(const object& json, std::string_view key) {
    return json::string(json, key);
}

// A list of texts; absent or null give an empty list, any element that is
// not a text fails.
QStringList texts(const object& json, std::string_view key) {
    QStringList result;
    const array* list = json::optionalArray(json, key);
    if (!list)
        return result;
    for (const value& element : *list) {
        if (!element.is_string())
            throw TypeFailure(std::string(key) + ": an element is not a text");
        result << json::fromUtf8(element.get_string());
    }
    return result;
}

object preferencesQuery() {
    return object{{"layout", HomeApi::kLayoutVersion}};
}

template <class T> QCoro::Task<T> readObjectAnswer(QCoro::Task<HttpResponse> request) {
    const HttpResponse response = co_await std::move(request);
    co_return readBody(response, [&] { return T::fromJson(requireObject(response)); });
}

} // namespace

HomeWidget HomeWidget::fromJson(const object& json) {
    HomeWidget widget;
    widget.id = requiredText(json, "id");
    if (const object* data = json::optionalObject(json, "data"))
        widget.data = *data;
    return widget;
}

HomeLayout HomeLayout::fromJson(const object& json) {
    HomeLayout layout;
    if (const array* widgets = json::optionalArray(json, "widgets")) {
        for (const object* element : json::objects(*widgets, json::NonObjects::Fail))
            layout.entries.push_back(HomeWidget::fromJson(*element));
    }
    layout.focus = texts(json, "focus");
    layout.source = json::optionalString(json, "source").value_or(layout.source);
    layout.goals = texts(json, "goals");
    layout.questionnairePending = json::optionalBool(json, "questionnaire_pending").value_or(false);
    return layout;
}

const HomeWidget* HomeLayout::byId(const QString& id) const {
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

object homeLayoutQuery(const QDateTime& now, const QString& lang) {
    return object{{"today", json::toJson(calendarDate(now.date()))},
                  {"layout", HomeApi::kLayoutVersion},
                  {"tz_offset_min", now.offsetFromUtc() / 60},
                  {"lang", json::toJson(lang)}};
}

object homePreferencesBody(const std::optional<QStringList>& goals,
                           const std::optional<std::vector<HomeWidgetChange>>& widgets) {
    object body;
    if (goals) {
        array list;
        for (const QString& goal : *goals)
            list.emplace_back(json::toJson(goal));
        body["goals"] = std::move(list);
    }
    if (widgets) {
        object choices;
        for (const auto& [id, choice] : *widgets)
            choices[json::toJson(id)] = json::orNull(choice);
        body["widgets"] = std::move(choices);
    }
    return body;
}

QCoro::Task<HomeLayout> HomeApi::layout() {
    object query = homeLayoutQuery(Clock::instance().now().toLocalTime(), appLocale());
    return readObjectAnswer<HomeLayout>(
        DioClient::instance().get(QStringLiteral("/home/layout"), std::move(query)));
}

QCoro::Task<HomePreferences> HomeApi::preferences() {
    return readObjectAnswer<HomePreferences>(
        DioClient::instance().get(QStringLiteral("/home/preferences"), preferencesQuery()));
}

QCoro::Task<HomePreferences>
HomeApi::savePreferences(std::optional<QStringList> goals,
                         std::optional<std::vector<HomeWidgetChange>> widgets) {
    return readObjectAnswer<HomePreferences>(
        DioClient::instance().put(QStringLiteral("/home/preferences"),
                                  value(homePreferencesBody(goals, widgets)), preferencesQuery()));
}

QCoro::Task<HomePreferences> HomeApi::submitQuestionnaire(object answers) {
    return readObjectAnswer<HomePreferences>(
        DioClient::instance().post(QStringLiteral("/home/onboarding"), value(std::move(answers))));
}

QCoro::Task<bool> HomeApi::questionnairePending() {
    const HttpResponse response =
        co_await DioClient::instance().get(QStringLiteral("/home/onboarding"));
    co_return readBody(response, [&] {
        return json::optionalBool(requireObject(response), "pending").value_or(false);
    });
}

} // namespace zivazivu
