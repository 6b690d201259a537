// The memory card's answer fields: made once, one per question, shared by
// questions with the same id, handed on in the fields' order, and kept for
// a card made anew while its conversation stays open.
#include "ai/chat/memory_answers.h"

#include "ai/chat/chat_session_store.h"
#include "ai/chat/proposal_draft.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace zivazivu;
using namespace Qt::StringLiterals;

namespace {

QVariantMap question(const QString& id, const QString& text) {
    return {{u"id"_s, id}, {u"question"_s, text}};
}

// Reads through the model's role, as a view would, so a shared answer is seen in each row that
// shows it.
QString answerAt(const MemoryAnswers& answers, int row) {
    return answers.data(answers.index(row), MemoryAnswers::AnswerRole).toString();
}

// Three rows but two ids: rows 0 and 2 share one answer, so typing in row 2 must also fill row 0.
TEST(MemoryAnswers, QuestionsWithOneIdShareTheirAnswerWhichGoesWhereItFirstCame) {
    MemoryAnswers answers;
    answers.begin({question(u"since"_s, u"De când?"_s), question(u"dose"_s, u"Cât iei?"_s),
                   question(u"since"_s, u"Din ce an?"_s)});
    ASSERT_EQ(answers.rowCount(), 3);
    EXPECT_EQ(answers.data(answers.index(2), MemoryAnswers::QuestionRole), u"Din ce an?"_s);

    QSignalSpy changed(&answers, &QAbstractItemModel::dataChanged);
    answers.setAnswer(1, u"2 pufuri"_s);
    answers.setAnswer(2, u"2019"_s);
    EXPECT_EQ(changed.size(), 3) << "the dose's field, then both fields of since";
    EXPECT_EQ(answerAt(answers, 0), u"2019"_s);

    // The order is that of each id's first row, not of typing: the dose was answered first but
    // comes second, and the shared answer is listed once.
    const QVariantList sent = answers.answers();
    ASSERT_EQ(sent.size(), 2);
    EXPECT_EQ(sent[0].toMap(), (QVariantMap{{u"id"_s, u"since"_s}, {u"text"_s, u"2019"_s}}));
    EXPECT_EQ(sent[1].toMap(), (QVariantMap{{u"id"_s, u"dose"_s}, {u"text"_s, u"2 pufuri"_s}}));
}

TEST(MemoryAnswers, TheFieldsAreMadeOnce) {
    MemoryAnswers answers;
    answers.begin({question(u"since"_s, u"De când?"_s)});
    answers.setAnswer(0, u"ieri"_s);
    // The second begin() changes neither the rows nor the typed text, so a repeated call cannot
    // wipe an answer.
    answers.begin({question(u"since"_s, u"De când?"_s), question(u"new"_s, u"Altceva?"_s)});
    EXPECT_EQ(answers.rowCount(), 1) << "a question new in a later version gets no field";
    EXPECT_EQ(answerAt(answers, 0), u"ieri"_s);
}

TEST(MemoryAnswers, ACardMadeAnewGetsWhatWasTypedUntilItsConversationIsLeft) {
    ChatSessionStore store;
    const QVariantList questions{question(u"since"_s, u"De când?"_s),
                                 question(u"dose"_s, u"Cât iei?"_s)};
    // Builds a card as often as needed over the one store. The proposal id and the draft are set
    // before begin(), so that they are known when the fields are made. The pair destroys its
    // second member first, so the answers go before the draft they point to.
    const auto card = [&](qint64 proposalId) {
        auto draft = std::make_unique<ProposalDraft>(nullptr, &store);
        draft->setProposalId(proposalId);
        auto answers = std::make_unique<MemoryAnswers>();
        answers->setProperty("draft", QVariant::fromValue(draft.get()));
        answers->begin(questions);
        return std::pair{std::move(draft), std::move(answers)};
    };

    {
        // This card is destroyed at the end of the block, so whatever the next card with id 7
        // shows can have come only through the store.
        auto [draft, answers] = card(7);
        answers->setAnswer(0, u"din 2019"_s);
        answers->setAnswer(1, u"2 pufuri"_s);
        answers->setAnswer(1, u""_s);
    }
    auto [draft, again] = card(7);
    EXPECT_EQ(answerAt(*again, 0), u"din 2019"_s);
    EXPECT_EQ(answerAt(*again, 1), u""_s) << "an answer typed and erased stays erased";
    auto [otherDraft, other] = card(8);
    EXPECT_EQ(answerAt(*other, 0), u""_s) << "another proposal's card starts empty";

    // Proposal 7 comes back empty after this, though its id is the same as before.
    store.clearForNewConversation();
    auto [leftDraft, afterLeaving] = card(7);
    EXPECT_EQ(answerAt(*afterLeaving, 0), u""_s);
}

} // namespace
