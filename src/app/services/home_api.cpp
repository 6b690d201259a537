/*
 * Fetches and saves the home layout, the home preferences and the first-run questionnaire through
 * the shared DioClient. Free functions build the query and the body, the client sends them, and
 * the answer is parsed inside a callback given to readBody. The layout version goes with the
 * layout and preferences requests but not with the onboarding ones.
 */
#include "services/home_api.h"

#include "core/clock.h"
#include "core/network/dio_client.h"
#include "l10n/t.h"
#include "models/json_typed_fields.h"
#include "models/server_time.h"
#include "services/read_body.h"

namespace zivazivu {
namespace {

using boost::json::array;
using boost::json::object;
using boost::json::value;

object preferencesQuery() {
    return object{{"layout", HomeApi::kLayoutVersion}};
}

// Takes the request as a running task, which can only be moved. Parsing happens in the callback,
// so a failure in requireObject or T::fromJson arises inside readBody; the response it refers to
// stays in this coroutine's frame meanwhile.
template <class T> QCoro::Task<T> readObjectAnswer(QCoro::Task<HttpResponse> request) {
    const HttpResponse response = co_await std::move(request);
    co_return readBody(response, [&] { return T::fromJson(requireObject(response)); });
}

} // namespace

object homeLayoutQuery(const QDateTime& now, const QString& lang) {
    // The date and the offset come from the same `now`, so they agree with each other.
    // offsetFromUtc counts seconds: at UTC+5:30 it gives 19800, sent as 330 minutes.
    return object{{"today", json::toJson(calendarDate(now.date()))},
                  {"layout", HomeApi::kLayoutVersion},
                  {"tz_offset_min", now.offsetFromUtc() / 60},
                  {"lang", json::toJson(lang)}};
}

object homePreferencesBody(const std::optional<QStringList>& goals,
                           const std::optional<std::vector<HomeWidgetChange>>& widgets) {
    object body;
    // An unset optional leaves the key out, while a set but empty list is sent as [].
    if (goals) {
        array list;
        for (const QString& goal : *goals)
            list.emplace_back(json::toJson(goal));
        body["goals"] = std::move(list);
    }
    if (widgets) {
        object choices;
        // The choices are keyed by card id, so if an id occurs twice the later change wins.
        for (const auto& [id, choice] : *widgets)
            choices[json::toJson(id)] = json::orNull(choice);
        body["widgets"] = std::move(choices);
    }
    return body;
}

QCoro::Task<HomeLayout> HomeApi::layout() {
    // The conversion to local time must come first, since homeLayoutQuery takes both the date and
    // the offset from the value as it stands.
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
    // The body is built before this function returns its task, so the task does not depend on the
    // two parameters.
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
