/*
 * Serves the assistant's endpoints from one "assistant" object in the JSON store, where
 * conversations, facts and journal entries are listed by person, messages by conversation, quota
 * by e-mail and proposals by id. A question goes through stream(), which checks the caller and the
 * person, counts the quota, has answerQuestion() build the whole reply, stores it, and only then
 * plays it out as server-sent events. The proposals stored on the way wait until decide() accepts
 * or dismisses them; an accepted one is written to the facts or, through AssistantRecord, to the
 * person's record. A fault set by the control route waits in m_nextFault and is used up by one
 * question.
 */
#include "standin/ai_routes.h"

#include "standin/assistant_record.h"
#include "standin/assistant_rules.h"
#include "standin/caller.h"
#include "standin/event_stream.h"
#include "standin/json_io.h"
#include "standin/media_reader.h"
#include "standin/person_scope.h"
#include "standin/seed_languages.h"
#include "standin/written_forms.h"

#include "http/reply_player.h"

#include <QDateTime>

namespace zivazivu::standin {
namespace {

using boost::json::array;
using boost::json::object;
using boost::json::value;
using namespace std::chrono_literals;

// Handed to eventStreamReply for whole and broken answers alike, so a cut answer runs at the same
// pace up to its break.
constexpr auto kReadingPace = 60ms;

// The UTC time in ISO form with milliseconds and a closing "Z"; strings of this one form sort in
// time order.
std::string nowZ() {
    return QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs).toStdString();
}

// Serialized JSON holds no raw line breaks, as those inside strings are escaped, so a payload
// stays on one line of the event stream.
QByteArray compact(const value& json) {
    return QByteArray::fromStdString(boost::json::serialize(json));
}

// Word-sized pieces that join back into the text.
QStringList words(const QString& text) {
    QStringList pieces;
    QString piece;
    for (const QChar c : text) {
        piece += c;
        // A space closes the piece it follows: "Ana are mere" gives "Ana ", "are " and "mere".
        // Dropping it would run the words together when the client joins the pieces.
        if (c == u' ') {
            pieces << piece;
            piece.clear();
        }
    }
    // A text that ends in a space has already closed its last piece, so no empty one is added.
    if (!piece.isEmpty())
        pieces << piece;
    return pieces;
}

// Compares JSON values, so the string "7" does not match the number 7. Each item must be an object
// that has the key, or at() throws. The pointer leads into the array itself and holds only until
// the array grows or loses an item; null means no match.
object* findIn(array& list, const std::string& key, const value& id) {
    for (value& item : list) {
        if (item.as_object().at(key) == id)
            return &item.as_object();
    }
    return nullptr;
}

} // namespace

// Gives each part an object up front, because the other methods call as_object() on them without
// asking first. A part the store already holds as an object is kept.
AiRoutes::AiRoutes(JsonStore& store, PersonRecords& records, const MediaLibrary& media, Frame& ai)
    : m_store(store)
    , m_records(records)
    , m_media(media)
    , m_ai(ai) {
    object& data = assistant();
    for (const char* part :
         {"conversations", "messages", "facts", "journal", "quota_used", "proposals"}) {
        // operator[] adds a missing part as null, which is not an object and so is replaced here
        // as well.
        if (!data[part].is_object())
            data[part] = object();
    }
}

// Makes the root object when the store has none. Callers get a reference into the store, so what
// they change is changed there.
object& AiRoutes::assistant() {
    value& data = m_store["assistant"];
    if (!data.is_object())
        data = object();
    return data.as_object();
}

// The collection must be one that holds an object keyed by person id, such as "conversations" or
// "facts". A person without a list gets an empty one, which stays in the store even after a plain
// read.
array& AiRoutes::listFor(std::string_view collection, qint64 personId) {
    value& list = assistant()[collection].as_object()[std::to_string(personId)];
    if (!list.is_array())
        list = array();
    return list.as_array();
}

// The person a request is about: the one named in X-Profile-Id if the account has them, else the
// account's active profile. Handlers pass the result to listFor(), so this check is what keeps one
// account out of another's lists.
qint64 AiRoutes::personOf(const http::Request& request) {
    object& account = callerAccount(m_store, request);
    const std::optional<QByteArray> header = request.header("X-Profile-Id");
    if (!header)
        return account.at("active_profile_id").to_number<qint64>();
    // A header such as "abc" parses to 0 with ok false and gets the same 403 as a person of
    // another account.
    bool ok = false;
    const qint64 personId = header->toLongLong(&ok);
    if (!ok || !accountHasPerson(account, personId))
        throw HttpError(403, {{"detail", {{"code", "profile_not_owned"}}}});
    return personId;
}

// The handlers capture this, except the one for sources, so this object must live for as long as
// the router may call them.
void AiRoutes::addRoutes(Router& router) {
    router.add("POST", QStringLiteral("/ai/chat/stream"),
               [this](http::Exchange& exchange, const PathParams&) { stream(exchange); });
    router.add(
        "GET", QStringLiteral("/ai/chat/quota"),
        [this](http::Exchange& exchange, const PathParams&) {
            const std::string email = requireCaller(exchange.request()).email.toStdString();
            // Looked up without adding, so asking for the quota leaves no entry behind; an e-mail
            // that has asked nothing reads as 0. The count belongs to the account, so questions
            // about different family members add up.
            const value* used = assistant()["quota_used"].as_object().if_contains(email);
            respondJson(exchange, 200, {{"used", used ? *used : value(0)}, {"limit", kQuotaLimit}});
        });
    router.add("POST", QStringLiteral("/ai/proposals/{id}/accept"),
               [this](http::Exchange& exchange, const PathParams& params) {
                   decide(exchange, params.value(QStringLiteral("id")).toLongLong(), true);
               });
    router.add("POST", QStringLiteral("/ai/proposals/{id}/dismiss"),
               [this](http::Exchange& exchange, const PathParams& params) {
                   decide(exchange, params.value(QStringLiteral("id")).toLongLong(), false);
               });
    router.add("GET", QStringLiteral("/ai/memory"),
               [this](http::Exchange& exchange, const PathParams&) {
                   respondJson(exchange, 200, listFor("facts", personOf(exchange.request())));
               });
    router.add("DELETE", QStringLiteral("/ai/memory/{id}"),
               [this](http::Exchange& exchange, const PathParams& params) {
                   array& facts = listFor("facts", personOf(exchange.request()));
                   const qint64 id = params.value(QStringLiteral("id")).toLongLong();
                   const auto before = facts.size();
                   facts.erase(
                       std::remove_if(facts.begin(), facts.end(),
                                      [id](const value& f) {
                                          return f.as_object().at("id").to_number<qint64>() == id;
                                      }),
                       facts.end());
                   // An unchanged size means that nothing matched. An id from another person's
                   // list ends here too, since only this person's facts were searched.
                   if (facts.size() == before)
                       throw HttpError(404, {{"detail", "not_found"}});
                   exchange.respond(204);
               });
    router.add("GET", QStringLiteral("/rag/chat/conversations/"),
               [this](http::Exchange& exchange, const PathParams&) {
                   qint64 personId = personOf(exchange.request());
                   // The query parameter wins over the header, but personOf() has already run, so
                   // a header naming a foreign person is refused even when the parameter is fine.
                   // The parameter then needs an ownership check of its own.
                   if (const QString named =
                           queryValue(exchange.request(), QStringLiteral("profile_id"));
                       !named.isEmpty()) {
                       personId = named.toLongLong();
                       if (!accountHasPerson(callerAccount(m_store, exchange.request()), personId))
                           throw HttpError(403, {{"detail", {{"code", "profile_not_owned"}}}});
                   }
                   // The answer is built from copies, so erasing a member and rewriting values
                   // below leave the stored conversations as they are.
                   value summaries = array();
                   for (const value& c : listFor("conversations", personId)) {
                       object summary = c.as_object();
                       // The last topic is kept for stream(), which uses it to answer a follow-up
                       // question, and is not part of the summary.
                       summary.erase("last_topic");
                       summaries.as_array().push_back(std::move(summary));
                   }
                   // The demo's own conversations read in every language.
                   const QString language = accountLanguage(m_store, exchange.request());
                   answerInLanguage(summaries, language);
                   writeForms(summaries, WrittenForms(language));
                   respondJson(exchange, 200, summaries);
               });
    router.add(
        "GET", QStringLiteral("/rag/chat/conversations/{id}/messages"),
        [this](http::Exchange& exchange, const PathParams& params) {
            const std::string id = params.value(QStringLiteral("id")).toStdString();
            // Messages are stored by conversation id alone, with no person beside them, so
            // ownership is settled by finding the id in the person's own list first.
            if (!findIn(listFor("conversations", personOf(exchange.request())), "id", value(id)))
                throw HttpError(404, {{"detail", "not_found"}});
            // A conversation without messages reads as null here and is answered with an empty
            // list.
            const value& kept = assistant()["messages"].as_object()[id];
            value messages = kept.is_array() ? kept : value(array());
            writeForms(messages, WrittenForms(accountLanguage(m_store, exchange.request())));
            respondJson(exchange, 200, {{"items", std::move(messages)}});
        });
    router.add("DELETE", QStringLiteral("/rag/chat/conversations/{id}"),
               [this](http::Exchange& exchange, const PathParams& params) {
                   const std::string id = params.value(QStringLiteral("id")).toStdString();
                   array& conversations = listFor("conversations", personOf(exchange.request()));
                   const auto before = conversations.size();
                   conversations.erase(std::remove_if(conversations.begin(), conversations.end(),
                                                      [&](const value& c) {
                                                          return c.as_object().at("id") ==
                                                                 value(id);
                                                      }),
                                       conversations.end());
                   if (conversations.size() == before)
                       throw HttpError(404, {{"detail", "not_found"}});
                   // The messages lie apart from the conversation and would stay behind,
                   // unreachable, if only the list entry went. The 404 above has to come first, or
                   // a foreign id would still lose its messages.
                   assistant()["messages"].as_object().erase(id);
                   exchange.respond(204);
               });
    router.add("GET", QStringLiteral("/journal/conversations"),
               [this](http::Exchange& exchange, const PathParams&) {
                   respondJson(exchange, 200, listFor("journal", personOf(exchange.request())));
               });
    // The citation links made in assistant_rules.cpp lead here. The kind plays no part in the
    // answer: "/sources/documents/7?page=1" gives "7 — p. 1".
    router.add(
        "GET", QStringLiteral("/sources/{kind}/{name}"),
        [](http::Exchange& exchange, const PathParams& params) {
            const QString page = queryValue(exchange.request(), QStringLiteral("page"));
            exchange.respond(
                200, {{"Content-Type", "text/plain; charset=utf-8"}},
                (params.value(QStringLiteral("name")) + QStringLiteral(" — p. ") + page).toUtf8());
        });
    router.add("POST", QStringLiteral("/_standin/ai/fault"),
               [this](http::Exchange& exchange, const PathParams&) {
                   const QString fault = textOf(requestObject(exchange.request()), "fault");
                   static const QStringList kFaults = {
                       QStringLiteral("cut"),   QStringLiteral("silence"),
                       QStringLiteral("stall"), QStringLiteral("unauthorized"),
                       QStringLiteral("quota"), QStringLiteral("budget"),
                       QStringLiteral("error")};
                   if (!kFaults.contains(fault))
                       throw HttpError(422, {{"detail", "unknown_fault"}});
                   // One fault is held at a time: a second call before the next question replaces
                   // the first, while an unknown name, refused above, leaves the pending one in
                   // place.
                   m_nextFault = fault;
                   exchange.respond(204);
               });
    // Takes a person out of an account, as another device would, so the
    // next question about them is refused: {"email": …, "person_id": …}.
    router.add("POST", QStringLiteral("/_standin/ai/leave"),
               [this](http::Exchange& exchange, const PathParams&) {
                   const object body = requestObject(exchange.request());
                   const std::string email = textOf(body, "email").toStdString();
                   const value* person = body.if_contains("person_id");
                   object& family = m_store["family"].as_object();
                   value* account = family.if_contains(email);
                   // The person id has to be a JSON integer; the string "12" is refused just like
                   // an unknown e-mail.
                   if (!account || !person || !person->is_int64())
                       throw HttpError(422, {{"detail", "unknown_person"}});
                   array& profiles = account->as_object()["profiles"].as_array();
                   const auto found =
                       std::find_if(profiles.begin(), profiles.end(), [&](const value& id) {
                           return id.to_number<qint64>() == person->as_int64();
                       });
                   if (found == profiles.end())
                       throw HttpError(404, {{"detail", "not_found"}});
                   // Only the id leaves the account's list. The person's conversations, facts and
                   // proposals remain in the store.
                   profiles.erase(found);
                   exchange.respond(204);
               });
    router.add("POST", QStringLiteral("/_standin/ai/quota/reset"),
               [this](http::Exchange& exchange, const PathParams&) {
                   // Clears the count of every account. It is set to an empty object rather than
                   // erased, since the readers call as_object() on it.
                   assistant()["quota_used"] = object();
                   exchange.respond(204);
               });
}

// The order matters: refusals first, then the count, then the answer with all that it stores, and
// the sending last. An answer that is cut, stalled or replaced by an error event is therefore
// whole in the store, and loading the conversation again shows it.
void AiRoutes::stream(http::Exchange& exchange) {
    const http::Request& request = exchange.request();
    const std::string email = requireCaller(request).email.toStdString();
    const qint64 personId = personOf(request);
    const object body = requestObject(request);
    // Reading the fault also clears it, so it hits one question, even if that question is then
    // refused for its quota. A request that failed the checks above leaves it pending.
    const QString fault = std::exchange(m_nextFault, QString());
    if (fault == u"unauthorized")
        throw HttpError(401, {{"detail", "token_expired"}});
    // Refusals by fault come before the count, so they use up no quota.
    if (fault == u"quota" || fault == u"budget")
        throw HttpError(
            429, {{"detail",
                   {{"code", fault == u"budget" ? "token_budget_exceeded" : "quota_exceeded"}}}});
    // A first question finds null here, which counts as 0. With the limit of 50, a count of 49
    // passes and is stored as 50, and the next question is refused.
    value& used = assistant()["quota_used"].as_object()[email];
    const qint64 count = used.is_number() ? used.to_number<qint64>() : 0;
    if (count >= kQuotaLimit)
        throw HttpError(429, {{"detail", {{"code", "quota_exceeded"}}}});
    // Counted before the answer is made, so an answer that breaks off on its way still costs one
    // question.
    used = count + 1;

    const QString message = textOf(body, "message");
    array& conversations = listFor("conversations", personId);
    object* conversation = nullptr;
    // An id that is missing, is not a string or is not in this person's list is no error: a new
    // conversation begins instead.
    if (const value* id = body.if_contains("conversation_id"); id && id->is_string())
        conversation = findIn(conversations, "id", *id);
    if (!conversation) {
        conversations.push_back(object{{"id", "c-" + std::to_string(nextId(m_store))},
                                       {"title", toJson(message.left(48))},
                                       {"created_at", nowZ()},
                                       {"last_topic", ""}});
        // The pointer leads into the array and is used until the end of the storing below, so
        // nothing may be added to or removed from this person's conversations in between.
        conversation = &conversations.back().as_object();
    }
    const value conversationId = conversation->at("id");

    // The topic of the previous answer goes in here, so "And now?" can be answered on the same
    // subject. It has to be read before the new topic replaces it below.
    AssistantTurn turn{message,
                       {},
                       textOf(*conversation, "last_topic"),
                       m_ai.baseUrl().toString(),
                       accountLanguage(m_store, request)};
    array media;
    if (const value* ids = body.if_contains("media_ids"); ids && ids->is_array()) {
        for (const value& id : ids->as_array()) {
            const StoredMedia* stored = id.is_int64() ? m_media.find(id.as_int64()) : nullptr;
            // Unknown media and media of another account are left out without an error, and the
            // question goes on with the rest.
            if (!stored || stored->owner != QString::fromStdString(email))
                continue;
            media.push_back(stored->record);
            const QString mime = textOf(stored->record, "mime");
            turn.attachments.push_back(
                {id.as_int64(), stored->fileName, mime, readMediaText(stored->bytes, mime)});
        }
    }
    AssistantRecord record(m_store, m_records, personId);
    const AssistantReply reply = answerQuestion(turn, record);

    array citations;
    for (const value& c : reply.citations) {
        object cited = c.as_object();
        // The size is read before the push, so the citations are numbered 1, 2, 3 in the order of
        // the reply.
        cited["n"] = citations.size() + 1;
        citations.push_back(std::move(cited));
    }
    array proposals;
    for (const value& p : reply.proposals) {
        object proposed = p.as_object();
        proposed["id"] = nextId(m_store);
        proposed["status"] = "proposed";
        // decide() is given just an id, so the entry keeps the person and the conversation beside
        // the proposal. The message stored below holds a second copy of it.
        assistant()["proposals"].as_object()[std::to_string(proposed["id"].as_int64())] = object{
            {"proposal", proposed}, {"person_id", personId}, {"conversation_id", conversationId}};
        proposals.push_back(std::move(proposed));
    }
    // Named ahead of the message because the meta event sends the same id to the client.
    const std::string questionId = "m-" + std::to_string(nextId(m_store));
    value& history = assistant()["messages"].as_object()[conversationId.as_string()];
    if (!history.is_array())
        history = array();
    // The question is stored before the answer, so the list reads in the order of the talk.
    history.as_array().push_back(object{{"id", questionId},
                                        {"conversation_id", conversationId},
                                        {"role", "user"},
                                        {"text", toJson(message)},
                                        {"created_at", nowZ()},
                                        {"media", media}});
    history.as_array().push_back(object{{"id", "m-" + std::to_string(nextId(m_store))},
                                        {"conversation_id", conversationId},
                                        {"role", "assistant"},
                                        {"text", toJson(reply.text)},
                                        {"created_at", nowZ()},
                                        {"citations", citations},
                                        {"proposals", proposals}});
    (*conversation)["updated_at"] = nowZ();
    (*conversation)["last_message"] = toJson(reply.text.left(80));
    (*conversation)["last_topic"] = toJson(reply.topic);

    // The meta event leads, so the client knows the conversation, new or not, before any text
    // arrives. The quota it carries already includes this question.
    std::vector<ServerSentEvent> events{
        {"meta", compact(object{{"conversation_id", conversationId},
                                {"user_message_id", questionId},
                                {"quota", {{"used", count + 1}, {"limit", kQuotaLimit}}},
                                {"profile_id", personId}})}};
    if (fault == u"error") {
        events.push_back({"error", compact(object{{"message", "model_unavailable"}})});
    } else {
        QStringList pieces = words(reply.text);
        const bool halfway = fault == u"cut" || fault == u"stall";
        // Half the pieces, but at least one: 9 pieces leave 4, and a single piece, whose half is
        // 0, is still sent.
        if (halfway)
            pieces = pieces.mid(0, std::max<qsizetype>(1, pieces.size() / 2));
        for (const QString& piece : pieces)
            events.push_back({"delta", compact(object{{"text", toJson(piece)}})});
        // A broken answer returns from here, so no citation, proposal or done event follows its
        // text.
        if (halfway) {
            http::Reply broken = eventStreamReply(events, kReadingPace);
            // A stalled answer keeps its connection open, writing nothing more.
            if (fault == u"stall")
                broken.chunks.push_back({std::chrono::hours(1), {}});
            http::play(exchange, std::move(broken));
            return;
        }
        for (const value& c : citations)
            events.push_back({"citation", compact(c)});
        for (const value& p : proposals)
            events.push_back({"proposal", compact(p)});
    }
    // Sent after an error event too, so both endings close in the same way.
    events.push_back({"done", compact(object{{"conversation_id", conversationId}})});
    http::Reply streamed = eventStreamReply(events, kReadingPace);
    // Only the first chunk is kept, followed by an empty one timed at an hour, so the client sees
    // the answer begin and then hears nothing.
    if (fault == u"silence") {
        streamed.chunks.resize(1);
        streamed.chunks.push_back({std::chrono::hours(1), {}});
    }
    http::play(exchange, std::move(streamed));
}

// The person comes from the stored entry, not from the request's header, so a proposal can be
// decided while another family member is the active one.
void AiRoutes::decide(http::Exchange& exchange, qint64 id, bool accept) {
    const http::Request& request = exchange.request();
    object& account = callerAccount(m_store, request);
    value* kept = assistant()["proposals"].as_object().if_contains(std::to_string(id));
    // An unknown id and a proposal about a person outside the account get the same 404.
    if (!kept || !accountHasPerson(account, kept->as_object().at("person_id").to_number<qint64>()))
        throw HttpError(404, {{"detail", "not_found"}});
    object& entry = kept->as_object();
    object& proposal = entry.at("proposal").as_object();
    const qint64 personId = entry.at("person_id").to_number<qint64>();
    // A proposal is decided once. Without this check, a second accept would write the same fact or
    // entry again.
    if (textOf(proposal, "status") != u"proposed")
        throw HttpError(409, {{"detail", "already_decided"}});
    if (accept) {
        // The body may be empty, which accepts the proposal without answers; "answers" that are
        // not an object count as none.
        const object body = request.body.isEmpty() ? object() : requestObject(request);
        const value* answers = body.if_contains("answers");
        const object chosen = answers && answers->is_object() ? answers->as_object() : object();
        // Facts are kept with the assistant and not in the person's record, so they are written
        // here; applyProposal() has no case for them.
        if (textOf(proposal, "kind") == u"memory_fact") {
            object payload = proposal.at("payload").as_object();
            QString text = textOf(payload, "text");
            if (const value* details = chosen.if_contains("details");
                details && details->is_string())
                text += QStringLiteral(" — ") + fromJson(details->as_string());
            // Added before the kind is chosen, so the replies count towards it: the fact "nuts"
            // answered with "causes an allergy" becomes "nuts — causes an allergy" and is filed as
            // an allergy.
            if (const QString reply = textOf(body, "text"); !reply.isEmpty())
                text += QStringLiteral(" — ") + reply;
            // Both stems are needed, for "allergy" does not contain "alerg".
            object fact{
                {"id", nextId(m_store)},
                {"kind", text.toLower().contains(u"alerg") || text.toLower().contains(u"allerg")
                             ? "allergy"
                             : "other"},
                {"text", toJson(text)},
                {"details", object{{"source", "chat"}}}};
            listFor("facts", personId).push_back(fact);
            proposal["result"] = fact;
        } else {
            AssistantRecord record(m_store, m_records, personId);
            const value written = applyProposal(proposal, chosen, record);
            // applyProposal() gives null for a kind it does not know; such a proposal is accepted
            // without a result.
            if (written.is_object()) {
                object result = written.as_object();
                // A check-in's result says which answer was recorded.
                if (const value* answer = chosen.if_contains("status"))
                    result["status"] = *answer;
                proposal["result"] = std::move(result);
            }
        }
        // Set after the write, so an exception on the way leaves the proposal open for another
        // try.
        proposal["status"] = "accepted";
    } else {
        proposal["status"] = "dismissed";
    }
    // The conversation's copy follows, so a reload shows the decision.
    value& history = assistant()["messages"].as_object()[entry.at("conversation_id").as_string()];
    // The conversation may have been deleted since. There is then no list to update, and the
    // decision stands in the proposal alone.
    if (history.is_array()) {
        for (value& message : history.as_array()) {
            value* listed = message.as_object().if_contains("proposals");
            if (!listed || !listed->is_array())
                continue;
            if (object* copy = findIn(listed->as_array(), "id", value(id)))
                *copy = proposal;
        }
    }
    respondJson(exchange, 200, proposal);
}

} // namespace zivazivu::standin
