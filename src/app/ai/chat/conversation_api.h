// The journal conversations the medical history shows as one of its sections.
#pragma once

#include <boost/json/object.hpp>

#include <QCoroTask>
#include <QDateTime>
#include <QString>

#include <vector>

namespace zivazivu {
namespace journal {

// Every member is required and strictly typed.
struct Conversation {
    qint64 id = 0;
    QString title;
    QDateTime createdAt;
    QDateTime updatedAt;

    static Conversation fromJson(const boost::json::object& json);
};

} // namespace journal

class ConversationApi {
public:
    ConversationApi() = delete;

    // Fails when the answer is not an array of valid conversations.
    static QCoro::Task<std::vector<journal::Conversation>> listConversations();
};

} // namespace zivazivu
