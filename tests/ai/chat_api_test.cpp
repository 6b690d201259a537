/*
 * Exercises the calls for assistant and journal conversations against the scripted server,
 * checking both the request that goes out and the way its reply is read. A case queues a reply,
 * runs the call to its end with syncWait, then compares the parsed values and the recorded query.
 * The assistant's conversation list skips elements it cannot use, whereas the journal's throws on
 * them.
 */
#include "ai/ai_server_fixture.h"
#include "ai/chat/chat_api.h"
#include "ai/chat/conversation_api.h"
#include "l10n/t.h"
#include "models/read_failure.h"

#include <boost/json/parse.hpp>

namespace zivazivu::testing {
namespace {

class ChatApiTest : public AiServerTest {};

TEST_F(ChatApiTest, HistoryIsReadFromAnyOfItsShapes) {
    const char* twoMessages = R"([{"role":"user","text":"a"},{"text":"b"}])";
    for (const char* key : {"items", "results", "data"}) {
        SCOPED_TRACE(key);
        const QByteArray body = QByteArray(R"({")") + key + R"(":)" + twoMessages + "}";
        // The reply is queued under the decoded path, with a space, while the request itself must
        // carry %20.
        answer("GET", QStringLiteral("/rag/chat/conversations/c 1/messages"), body.constData());
        const ChatHistoryPage page = syncWait(ChatApi::getHistory(QStringLiteral("c 1")));
        ASSERT_EQ(page.messages.size(), 2u);
        EXPECT_TRUE(page.messages[0].isUser());
        // Two messages are fewer than the limit of 100, so no further page is expected; the next
        // offset is 0 plus the 2 read.
        EXPECT_FALSE(page.hasMore);
        EXPECT_EQ(page.nextOffset, 2);
        EXPECT_EQ(last().rawPath, "/rag/chat/conversations/c%201/messages");
        EXPECT_EQ(last().rawQuery, "limit=100&offset=0");
    }
    EXPECT_EQ(ChatApi::historyPage(boost::json::parse(twoMessages)).messages.size(), 2u);
    EXPECT_TRUE(ChatApi::historyPage(boost::json::parse(R"({"other":[1]})")).messages.empty());
    // A null items is passed over in favour of data, but an items that is present and not a list
    // throws.
    EXPECT_TRUE(
        ChatApi::historyPage(boost::json::parse(R"({"items":null,"data":[{}]})")).messages.size() ==
        1u);
    EXPECT_THROW(ChatApi::historyPage(boost::json::parse(R"({"items":{}})")), TypeFailure);

    // A page as long as the limit of 100 counts as having more after it.
    boost::json::array full(100, boost::json::object{{"text", "x"}});
    EXPECT_TRUE(ChatApi::historyPage(full).hasMore);
}

TEST_F(ChatApiTest, NoConversationMeansAnEmptyPageWithoutARequest) {
    const ChatHistoryPage page = syncWait(ChatApi::getHistory(std::nullopt));
    EXPECT_TRUE(page.messages.empty());
    EXPECT_FALSE(page.hasMore);
    EXPECT_TRUE(server.requests().empty());
}

TEST_F(ChatApiTest, ConversationsListTheObjectsOfAnArray) {
    // The bare text is skipped, so two of three elements remain. The number 7 becomes a text id, a
    // missing title takes the localized default, and an updated_at that is null or unreadable
    // stays unset.
    answer("GET", QStringLiteral("/rag/chat/conversations/"),
           R"([{"id":7,"created_at":"2026-12-14T08:00:00Z","updated_at":null},"x",
               {"id":"c2","title":"Tiroida","updated_at":"nu"}])");
    const std::vector<chat::Conversation> list = syncWait(ChatApi::getConversations(50, 101));
    EXPECT_EQ(last().rawQuery, "limit=50&offset=0&profile_id=101");
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].id, u"7");
    EXPECT_EQ(list[0].title, T()->acsConversatieNoua());
    EXPECT_FALSE(list[0].updatedAt);
    EXPECT_EQ(list[1].title, u"Tiroida");
    EXPECT_FALSE(list[1].updatedAt);

    // Without a person the query leaves out profile_id altogether.
    answer("GET", QStringLiteral("/rag/chat/conversations/"), R"({"items":[]})");
    EXPECT_TRUE(syncWait(ChatApi::getConversations(50)).empty());
    EXPECT_EQ(last().rawQuery, "limit=50&offset=0");

    answer("DELETE", QStringLiteral("/rag/chat/conversations/c2"), nullptr, 204);
    EXPECT_NO_THROW(syncWait(ChatApi::deleteConversation(QStringLiteral("c2"))));
}

TEST_F(ChatApiTest, JournalConversationsAreStrictlyTyped) {
    answer("GET", QStringLiteral("/journal/conversations"),
           R"([{"id":5,"title":"Jurnal","created_at":"2026-12-01T08:00:00",
                "updated_at":"2026-12-02T08:00:00"}])");
    const std::vector<journal::Conversation> list = syncWait(ConversationApi::listConversations());
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].createdAt.date(), QDate(2026, 12, 1));

    // Each reply breaks one rule: a text id, an unreadable date, a stray number after a valid
    // element, an object in place of the array. One bad element fails the whole list.
    for (const char* bad :
         {R"([{"id":"5","title":"J","created_at":"2026-12-01","updated_at":"2026-12-01"}])",
          R"([{"id":5,"title":"J","created_at":"ieri","updated_at":"2026-12-01"}])",
          R"([{"id":5,"title":"J","created_at":"2026-12-01","updated_at":"2026-12-01"},1])",
          R"({"items":[]})"}) {
        SCOPED_TRACE(bad);
        answer("GET", QStringLiteral("/journal/conversations"), bad);
        EXPECT_ANY_THROW(syncWait(ConversationApi::listConversations()));
    }
}

} // namespace
} // namespace zivazivu::testing
