/*
 * Checks that replacing the rows of the chat list tells its views no more than needed, so that an
 * answer growing piece by piece does not rebuild the list. Signal spies count the notifications
 * after each replace, both for a conversation that grows and for a switch to another one.
 */
#include "ai/chat/chat_messages_model.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace zivazivu {
namespace {

QVariantMap row(const char* key, const char* text, bool user = false) {
    return {{QStringLiteral("key"), QString::fromUtf8(key)},
            {QStringLiteral("isUser"), user},
            {QStringLiteral("text"), QString::fromUtf8(text)}};
}

TEST(ChatMessagesModel, AGrowingAnswerChangesOnlyItsRow) {
    ChatMessagesModel model;
    model.replace({row("q", "Ce iau?", true), row("a", "")});
    // The spies are attached after the first fill, so its notifications are not counted.
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);

    model.replace({row("q", "Ce iau?", true), row("a", "Iei ")});
    ASSERT_EQ(changed.size(), 1);
    EXPECT_EQ(changed[0][0].toModelIndex().row(), 1);
    EXPECT_EQ(model.data(model.index(1), ChatMessagesModel::ViewRole)
                  .toMap()
                  .value(u"text"_qs)
                  .toString(),
              u"Iei ");

    model.replace({row("q", "Ce iau?", true), row("a", "Iei "), row("failed", "")});
    ASSERT_EQ(inserted.size(), 1);
    // Argument 1 of rowsInserted is the first new row, index 2 here.
    EXPECT_EQ(inserted[0][1].toInt(), 2);
    EXPECT_EQ(changed.size(), 1) << "unchanged rows stay as they are";
    EXPECT_TRUE(reset.isEmpty());
    EXPECT_EQ(model.rowCount(), 3);
}

TEST(ChatMessagesModel, AnotherConversationResetsTheList) {
    ChatMessagesModel model;
    model.replace({row("q", "Ce iau?", true), row("a", "Iei.")});
    QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
    model.replace({row("q2", "Altceva", true)});
    EXPECT_EQ(reset.size(), 1);
    EXPECT_EQ(model.rowCount(), 1);
    // There are more rows than before, but the first one has another key, so this is not growth.
    model.replace({row("q3", "Și", true), row("a3", "Da")});
    EXPECT_EQ(reset.size(), 2) << "the first row is another message";
    // Emptying the list resets it as well.
    model.replace({});
    EXPECT_EQ(reset.size(), 3);
    EXPECT_EQ(model.rowCount(), 0);
}

} // namespace
} // namespace zivazivu
