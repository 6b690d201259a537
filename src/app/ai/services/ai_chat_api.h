// The AI server's assistant: a question's answer as a stream of typed
// events, the usage quota, decisions on proposals, the remembered facts and
// dictation. The stream has a client of its own; every other call goes
// through the AI server's shared client.
#pragma once

#include "ai/chat/chat_proposal.h"
#include "ai/services/chat_stream.h"

#include <boost/json/object.hpp>

#include <QByteArray>
#include <QCoroTask>
#include <QList>
#include <QString>

#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace zivazivu {

class SseClient;

// One fact the assistant remembers about the person.
struct MemoryFact {
    qint64 id = 0;
    QString kind = QStringLiteral("other");
    QString text;
    std::optional<boost::json::object> details;

    // Throws TypeFailure without a numeric "id".
    static MemoryFact fromJson(const boost::json::object& json);
};

// Answers to a proposal's questions by question id, sent in this order.
using ProposalAnswers = QList<std::pair<QString, QString>>;

struct ChatStreamOptions {
    std::optional<QString> conversationId{};
    std::vector<qint64> mediaIds{};
    std::optional<qint64> profileId{}; // none: the active person
};

class AiChatApi {
public:
    AiChatApi() = delete;

    // Nothing is sent before the stream is started.
    static std::unique_ptr<ChatStream> stream(const QString& message,
                                              const ChatStreamOptions& options = {});
    static QCoro::Task<ChatQuota> getQuota();
    static QCoro::Task<ChatProposal> acceptProposal(qint64 id, ProposalAnswers answers = {},
                                                    std::optional<QString> text = {});
    static QCoro::Task<ChatProposal> dismissProposal(qint64 id);
    static QCoro::Task<std::vector<MemoryFact>> listMemory();
    static QCoro::Task<void> forgetMemory(qint64 id);
    static QCoro::Task<QString> transcribe(QByteArray wav);

    // The stream's request body, members in the order the server reads them.
    static boost::json::object streamBody(const QString& message, const ChatStreamOptions& options);

private:
    static SseClient& client();
};

} // namespace zivazivu
