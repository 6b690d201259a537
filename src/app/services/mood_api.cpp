/*
 * Lists, creates and deletes mood notes and reads the logging streak. Each call builds a request,
 * awaits rest::send and checks the shape of the body before a model is made from it; deletion
 * ignores the answer's content.
 */
#include "services/mood_api.h"

#include "models/json_fields.h"
#include "models/model_list.h"
#include "models/server_time.h"
#include "services/rest_request.h"

namespace zivazivu {

QCoro::Task<std::vector<MoodEntry>> MoodApi::list(std::optional<QDateTime> from, QDateTime to,
                                                  int limit) {
    // Only the first page is asked for, so at most `limit` notes are requested. The upper bound in
    // time is always sent, the lower one only when given.
    QueryItems query{{"limit", limit}, {"offset", 0}};
    if (from)
        query["from"] = json::toJson(utcInstant(*from));
    query["to"] = json::toJson(utcInstant(to));
    RestRequest request{"GET", QStringLiteral("/moods"), std::move(query)};
    RestAnswer answer = co_await rest::send(std::move(request));
    // json::objects yields pointers into the array that expectArray hands over, so the models are
    // built within the same expression. Elements that are not objects are dropped, but a body that
    // is not a list fails.
    co_return json::modelsOf(
        json::objects(rest::expectArray(std::move(answer.body)), json::NonObjects::Skip),
        &MoodEntry::fromMap);
}

QCoro::Task<MoodEntry> MoodApi::create(QString mood, qint64 score, QString emoji,
                                       std::optional<QString> note, QStringList tags) {
    // Mood and score are always present. With no emoji, note or tags the body holds just these two
    // keys.
    boost::json::object body{{"mood", json::toJson(mood)}, {"score", score}};
    if (!emoji.isEmpty())
        body["emoji"] = json::toJson(emoji);
    if (note && !note->isEmpty())
        body["note"] = json::toJson(*note);
    if (!tags.isEmpty()) {
        boost::json::array list;
        for (const QString& tag : tags)
            list.push_back(json::toJson(tag));
        body["tags"] = std::move(list);
    }
    RestRequest request{"POST", QStringLiteral("/moods"), {}, std::move(body)};
    RestAnswer answer = co_await rest::send(std::move(request));
    co_return MoodEntry::fromMap(
        rest::expectObject(std::move(answer.body), rest::Answer::Required));
}

// The trailing underscore is needed because delete is a C++ keyword.
QCoro::Task<void> MoodApi::delete_(qint64 id) {
    RestRequest request{"DELETE", QStringLiteral("/moods/") + rest::segment(id)};
    co_await rest::send(std::move(request));
}

QCoro::Task<JournalStreak> StreakApi::get() {
    RestRequest request{"GET", QStringLiteral("/streak")};
    // A streak is counted in days, and where a day begins depends on the user's offset.
    request.query["tz_offset_min"] = tzOffsetMinutes();
    RestAnswer answer = co_await rest::send(std::move(request));
    co_return JournalStreak::fromJson(
        rest::expectObject(std::move(answer.body), rest::Answer::Required));
}

} // namespace zivazivu
