/*
 * Turns each assistant call into one HTTP request and its answer into a typed value. A question is
 * packed into a body and headers and handed to a streaming client kept for the life of the
 * process. The remaining calls await the shared AI client, so its failures reach whoever awaits
 * the task.
 */
#include "ai/services/ai_chat_api.h"

#include "ai/net/sse_client.h"
#include "core/auth/firebase_auth_service.h"
#include "core/network/active_profile_source.h"
#include "core/network/dio_client.h"
#include "models/json_fields.h"
#include "models/server_time.h"
#include "services/multipart_form.h"
#include "services/rest_request.h"

namespace zivazivu {
namespace {

QString proposalPath(qint64 id, QStringView action) {
    return QStringLiteral("/ai/proposals/") + rest::segment(id) + u'/' + action.toString();
}

} // namespace

SseClient& AiChatApi::client() {
    // Built on the first question and shared by later ones, so they use one connection manager.
    // The token function passes forceRefresh on, which lets the client ask for a fresh token after
    // a 401.
    static SseClient client(
        [](bool forceRefresh) {
            return FirebaseAuthService::instance().getAccessToken(forceRefresh);
        },
        createStreamingClient());
    return client;
}

boost::json::object AiChatApi::streamBody(const QString& message,
                                          const ChatStreamOptions& options) {
    // Optional members are left out, not sent as null or []: a question with no conversation and
    // no media is just {"message": …}.
    boost::json::object body{{"message", json::toJson(message)}};
    if (options.conversationId)
        body["conversation_id"] = json::toJson(*options.conversationId);
    if (!options.mediaIds.empty())
        body["media_ids"] = boost::json::array(options.mediaIds.begin(), options.mediaIds.end());
    return body;
}

std::unique_ptr<ChatStream> AiChatApi::stream(const QString& message,
                                              const ChatStreamOptions& options) {
    // A profile named in the options wins over the active one; with neither, the header is not
    // sent at all.
    const std::optional<qint64> profileId =
        options.profileId ? options.profileId : ActiveProfileSource::current();
    RequestHeaders headers;
    if (profileId)
        headers.append({"X-Profile-Id", QByteArray::number(*profileId)});
    return std::make_unique<ChatStream>(
        client().post(NetworkConfig::ai(), streamBody(message, options), std::move(headers)));
}

QCoro::Task<ChatQuota> AiChatApi::getQuota() {
    const HttpResponse response =
        co_await DioClient::aiInstance().get(QStringLiteral("/ai/chat/quota"));
    co_return ChatQuota::fromJson(requireObject(response));
}

QCoro::Task<ChatProposal> AiChatApi::acceptProposal(qint64 id, ProposalAnswers answers,
                                                    std::optional<QString> text) {
    boost::json::object body;
    if (!answers.isEmpty()) {
        boost::json::object chosen;
        // Assigning by key means a question id given twice keeps its first position but its last
        // answer: q1=a, q2=b, q1=c goes out as {"q1":"c","q2":"b"}.
        for (const auto& [question, answer] : answers)
            chosen[question.toStdString()] = json::toJson(answer);
        body["answers"] = std::move(chosen);
    }
    // Trimmed first, so a reply of spaces alone counts as no text and the member is left out.
    if (const QString reply = text.value_or(QString()).trimmed(); !reply.isEmpty())
        body["text"] = json::toJson(reply);
    body["tz_offset_min"] = tzOffsetMinutes();
    const HttpResponse response =
        co_await DioClient::aiInstance().post(proposalPath(id, u"accept"), std::move(body));
    co_return ChatProposal::fromJson(requireObject(response));
}

QCoro::Task<ChatProposal> AiChatApi::dismissProposal(qint64 id) {
    const HttpResponse response =
        co_await DioClient::aiInstance().post(proposalPath(id, u"dismiss"));
    co_return ChatProposal::fromJson(requireObject(response));
}

QCoro::Task<std::vector<MemoryFact>> AiChatApi::listMemory() {
    const HttpResponse response =
        co_await DioClient::aiInstance().get(QStringLiteral("/ai/memory"));
    co_return rest::readList<MemoryFact>(response.body, json::NonObjects::Fail);
}

// Both callers treat a refusal as a fact left in place, never as a sign-out.
QCoro::Task<void> AiChatApi::forgetMemory(qint64 id) {
    RequestOptions options;
    options.extras.insert(QLatin1String(kKeepsSession), true);
    co_await DioClient::aiInstance().delete_(QStringLiteral("/ai/memory/") + rest::segment(id), {},
                                             {}, std::move(options));
}

QCoro::Task<QString> AiChatApi::transcribe(QByteArray wav) {
    MultipartForm form;
    form.addFile("audio", wav, QStringLiteral("dictare.wav"), "audio/wav");
    const HttpResponse response =
        co_await DioClient::aiInstance().post(QStringLiteral("/ai/transcribe"), form.body());
    // An answer without "text" gives an empty transcript rather than a failure.
    co_return json::text(requireObject(response), "text", QString());
}

} // namespace zivazivu
