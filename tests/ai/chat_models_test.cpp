/*
 * Checks how chat messages, citations, proposals and pending attachments are built from their
 * fields, and what is derived from them. Missing or odd fields of a history item fall back to
 * defaults, whereas a malformed citation or proposal fails the whole message. Labels, questions
 * and condition values are worked out on request from what was read.
 */
#include "ai/chat/chat_message.h"
#include "mobile/assistant_prompt.h"
#include "models/read_failure.h"

#include <boost/json/parse.hpp>

#include <gtest/gtest.h>

namespace zivazivu {
namespace {

boost::json::object parsed(const char* json) {
    return boost::json::parse(json).as_object();
}

TEST(ChatMessage, HistoryItemsTakeTheirDefaults) {
    // A date that cannot be read falls back to the current time, so createdAt is compared with a
    // moment one second before the call.
    const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
    const ChatMessage question = ChatMessage::fromJson(
        parsed(R"({"role":"user","content":"Ce doză iau?","created_at":"ieri"})"));
    EXPECT_TRUE(question.isUser());
    EXPECT_EQ(question.text, u"Ce doză iau?");
    EXPECT_FALSE(question.id);
    EXPECT_TRUE(question.media.empty());
    EXPECT_GE(question.createdAt, before);
    EXPECT_FALSE(question.interrupted);

    // When both are given, text wins over content. A missing role means assistant, and the number
    // 12 becomes a text id.
    const ChatMessage answer = ChatMessage::fromJson(
        parsed(R"({"id":12,"text":"Da","content":"Nu","created_at":"2026-12-14T08:00:00Z"})"));
    EXPECT_EQ(answer.role, u"assistant");
    EXPECT_EQ(answer.id, u"12");
    EXPECT_EQ(answer.text, u"Da");
    EXPECT_EQ(answer.createdAt, QDateTime(QDate(2026, 12, 14), QTime(8, 0), Qt::UTC));
}

TEST(ChatMessage, SkipsMediaThatDoNotParseAndOtherElements) {
    // Of three attachments only the one with an id is kept. The number and the null among the
    // citations are skipped, and proposals that are not a list count as none.
    const ChatMessage message = ChatMessage::fromJson(parsed(
        R"({"attachments":[{"id":7},{"url":"x"},"text"],"citations":[{"n":1},5,null],
            "proposals":"none"})"));
    ASSERT_EQ(message.media.size(), 1u);
    EXPECT_EQ(message.media[0].id, 7);
    ASSERT_EQ(message.citations.size(), 1u);
    EXPECT_EQ(message.citations[0].reference, u"");
    // With neither title nor reference, the label keeps the space that follows the number.
    EXPECT_EQ(message.citations[0].label(), u"[1] ");
    EXPECT_TRUE(message.proposals.empty());
}

TEST(ChatMessage, ACitationOrProposalThatDoesNotParseFailsTheMessage) {
    // Elements that are objects are not skipped here as attachments are: a text where a number is
    // due, a missing id or a payload that is an array makes fromJson throw.
    for (const char* json :
         {R"({"citations":[{"n":"1"}]})", R"({"citations":[{"page":"2"}]})",
          R"({"proposals":[{"kind":"measurement"}]})", R"({"proposals":[{"id":"4"}]})",
          R"({"proposals":[{"id":4,"payload":[1]}]})"}) {
        SCOPED_TRACE(json);
        EXPECT_THROW(ChatMessage::fromJson(parsed(json)), TypeFailure);
    }
}

TEST(ChatMessage, CopyWithReplacesOnlyWhatItIsGiven) {
    ChatMessage message = ChatMessage::fromJson(parsed(R"({"role":"user","text":"a","id":"1"})"));
    message.localId = 9;
    // An empty optional clears the id, which is not the same as leaving the field out: role and
    // localId are left out and keep their values.
    const ChatMessage copy =
        message.copyWith({.id = std::optional<QString>(), .text = QStringLiteral("b")});
    EXPECT_FALSE(copy.id);
    EXPECT_EQ(copy.text, u"b");
    EXPECT_EQ(copy.role, u"user");
    EXPECT_EQ(copy.localId, 9u);
    EXPECT_EQ(message.copyWith({}), message);
}

TEST(ChatCitation, LabelNamesTitleOrReferenceAndPage) {
    EXPECT_EQ(
        ChatCitation::fromJson(parsed(R"({"n":2,"title":"Prospect","reference":"r","page":14})"))
            .label(),
        u"[2] Prospect · p. 14");
    EXPECT_EQ(ChatCitation::fromJson(parsed(R"({"n":1,"reference":"Analize"})")).label(),
              u"[1] Analize");
}

TEST(ChatProposal, DefaultsAndDerivedValues) {
    // A number with a zero fraction, 3.0, is accepted as the whole number 3.
    const ChatProposal bare = ChatProposal::fromJson(parsed(R"({"id":3.0})"));
    EXPECT_EQ(bare.id, 3);
    EXPECT_EQ(bare.kind, u"");
    EXPECT_EQ(bare.title, u"");
    EXPECT_TRUE(bare.payload.empty());
    EXPECT_EQ(bare.status, u"proposed");
    EXPECT_TRUE(bare.isOpen());
    EXPECT_TRUE(bare.questions().empty());
    EXPECT_FALSE(bare.result);

    // The accepted status closes the proposal, and a result that is not an object is dropped. Of
    // the three questions the number 7 is skipped, and the one without an id gets "other".
    const char* later = R"({"id":1,"kind":"symptom_update","status":"accepted","result":[1],
        "payload":{"timing":"later","condition_id":5.0,"condition_name":"Migrenă",
                   "questions":[{"question":"Când?"},7,{"id":"dose","question":"Cât?"}]}})";
    const ChatProposal update = ChatProposal::fromJson(parsed(later));
    EXPECT_TRUE(update.isLater());
    EXPECT_FALSE(update.isOpen());
    EXPECT_FALSE(update.result);
    EXPECT_EQ(update.conditionId(), 5);
    EXPECT_EQ(update.conditionName(), u"Migrenă");
    const std::vector<ClarifyingQuestion> questions = update.questions();
    ASSERT_EQ(questions.size(), 2u);
    EXPECT_EQ(questions[0].id, u"other");
    EXPECT_EQ(questions[1].id, u"dose");

    // The payload still says later, but the kind counts too, so a memory_fact is not one for
    // later.
    boost::json::object memory = parsed(later);
    memory["kind"] = "memory_fact";
    EXPECT_FALSE(ChatProposal::fromJson(memory).isLater());

    const ChatProposal broken =
        ChatProposal::fromJson(parsed(R"({"id":2,"payload":{"questions":{},"condition_id":"x"}})"));
    // The wrong types pass fromJson and surface only here, so a caller of these two must be ready
    // for TypeFailure.
    EXPECT_THROW(broken.questions(), TypeFailure);
    EXPECT_THROW(broken.conditionId(), TypeFailure);
}

TEST(PendingAttachment, IsAnImageByItsMimeType) {
    // The upper-case type shows that the comparison ignores case.
    const PendingAttachment png{{{}, QStringLiteral("a.png"), QStringLiteral("IMAGE/PNG")}};
    const PendingAttachment pdf{{{}, QStringLiteral("a.pdf"), QStringLiteral("application/pdf")}};
    EXPECT_TRUE(png.isImage());
    EXPECT_FALSE(pdf.isImage());
}

} // namespace
} // namespace zivazivu
