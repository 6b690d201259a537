/*
 * Checks how a question put to the assistant waits until it is taken, and how keys are linked to
 * conversations and kept in a preferences store. Asking leaves a text waiting, with attachments, a
 * key or a conversation to reopen, and taking the text or the attachments hands them over once.
 * The links are written to the store as one JSON object, so a second prompt on the same store acts
 * as a restart of the app.
 */
#include "core/auth/firebase_auth_service.h"
#include "mobile/assistant_prompt.h"
#include "support/memory_preferences_store.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace zivazivu::testing {
namespace {

// Lets the tests read the stored JSON directly instead of the prompt's copy in memory.
const QString kLinks = QString::fromLatin1(AssistantPrompt::kLinksKey);

PendingAttachment photo() {
    return {{QByteArray("png"), QStringLiteral("a.png"), QStringLiteral("image/png")}};
}

QStringList keysOf(const AssistantPrompt::Links& links) {
    QStringList keys;
    for (const auto& link : links)
        keys << link.first;
    return keys;
}

TEST(AssistantPrompt, SpacesAloneNotifyNoOne) {
    MemoryPreferencesStore store;
    AssistantPrompt prompt(&store);
    QSignalSpy asked(&prompt, &AssistantPrompt::asked);
    prompt.ask(QStringLiteral("  \n\t "));
    EXPECT_EQ(asked.count(), 0);
    EXPECT_EQ(prompt.take(), std::nullopt);
}

TEST(AssistantPrompt, AnAttachmentAloneLeavesAnEmptyTextWaiting) {
    MemoryPreferencesStore store;
    AssistantPrompt prompt(&store);
    QSignalSpy asked(&prompt, &AssistantPrompt::asked);
    prompt.ask(QStringLiteral("  "), {photo()});
    EXPECT_EQ(asked.count(), 1);
    // An empty text, unlike nullopt, says that a question is waiting even though it has only
    // attachments; the next take finds nothing.
    EXPECT_EQ(prompt.take(), QString());
    EXPECT_EQ(prompt.take(), std::nullopt);
    EXPECT_EQ(prompt.takeAttachments(), QList<PendingAttachment>{photo()});
    EXPECT_TRUE(prompt.takeAttachments().isEmpty());
}

TEST(AssistantPrompt, AKeyAskedOnceAsksAndALinkedKeyReopensItsConversation) {
    MemoryPreferencesStore store;
    AssistantPrompt prompt(&store);
    prompt.askOnce(QStringLiteral("aiq-7"), QStringLiteral(" Ma mai doare capul? "));
    EXPECT_EQ(prompt.take(), QStringLiteral("Ma mai doare capul?"));
    EXPECT_EQ(prompt.takeKey(), QStringLiteral("aiq-7"));
    EXPECT_EQ(prompt.takeOpenConversation(), std::nullopt);

    // From here the key has a conversation, so asking it again brings back c-41 with an empty
    // text, and the blank text that ask would ignore still notifies.
    prompt.remember(QStringLiteral("aiq-7"), QStringLiteral("c-41"));
    // Left waiting on purpose: reopening the linked conversation must discard both this text and
    // its photo.
    prompt.ask(QStringLiteral("cu poza"), {photo()});
    QSignalSpy asked(&prompt, &AssistantPrompt::asked);
    prompt.askOnce(QStringLiteral("aiq-7"), QStringLiteral("  "));
    EXPECT_EQ(asked.count(), 1);
    EXPECT_EQ(prompt.take(), QString());
    EXPECT_EQ(prompt.takeKey(), QStringLiteral("aiq-7"));
    EXPECT_EQ(prompt.takeOpenConversation(), QStringLiteral("c-41"));
    EXPECT_TRUE(prompt.takeAttachments().isEmpty());
}

TEST(AssistantPrompt, TheThirtyFirstKeyDropsTheOldestAndAKeyRememberedAgainIsNewest) {
    MemoryPreferencesStore store;
    {
        AssistantPrompt prompt(&store);
        // The limit is 30 links, so the 31st key drops k1. Remembering k5 again moves it to the
        // end with its new conversation, which gives k2, k3, k4, k6 up to k31, then k5: still 30.
        for (int i = 1; i <= 31; ++i)
            prompt.remember(QStringLiteral("k%1").arg(i), QStringLiteral("c%1").arg(i));
        prompt.remember(QStringLiteral("k5"), QStringLiteral("c50"));
        const QStringList keys = keysOf(prompt.links());
        EXPECT_EQ(keys.size(), 30);
        EXPECT_EQ(keys.first(), QStringLiteral("k2"));
        EXPECT_EQ(keys.last(), QStringLiteral("k5"));
        EXPECT_FALSE(keys.contains(QStringLiteral("k1")));
    }
    // A new run reads the same links back, oldest first.
    AssistantPrompt restarted(&store);
    const AssistantPrompt::Links& links = restarted.links();
    ASSERT_EQ(links.size(), 30u);
    EXPECT_EQ(links.front(), std::pair(QStringLiteral("k2"), QStringLiteral("c2")));
    EXPECT_EQ(links.back(), std::pair(QStringLiteral("k5"), QStringLiteral("c50")));
}

TEST(AssistantPrompt, ForgottenKeysAreGoneFromTheStore) {
    MemoryPreferencesStore store;
    AssistantPrompt prompt(&store);
    prompt.remember(QStringLiteral("a"), QStringLiteral("1"));
    prompt.remember(QStringLiteral("b"), QStringLiteral("2"));
    prompt.forget(QStringLiteral("a"));
    EXPECT_EQ(store.value(kLinks).toString(), QStringLiteral(R"({"b":"2"})"));
}

// The links and the question waiting are the account's: a sign-out forgets
// both, in memory and in the store.
TEST(AssistantPrompt, ASignOutForgetsTheLinksAndTheQuestionWaiting) {
    MemoryPreferencesStore store;
    AssistantPrompt prompt(&store);
    prompt.remember(QStringLiteral("sleep"), QStringLiteral("c1"));
    prompt.askOnce(QStringLiteral("sleep"), QStringLiteral("De ce dorm prost?"));
    ASSERT_TRUE(prompt.openConversation());

    // The prompt reacts to the signal of the shared service, so emitting it is enough and no
    // account has to be signed in.
    Q_EMIT FirebaseAuthService::instance().signedOut();
    EXPECT_FALSE(prompt.text());
    EXPECT_FALSE(prompt.openConversation());
    EXPECT_TRUE(prompt.links().empty());
    // An empty object replaces the old links, which a restarted prompt would otherwise read back.
    EXPECT_EQ(store.value(kLinks).toString(), QStringLiteral("{}"));
    AssistantPrompt restarted(&store);
    EXPECT_TRUE(restarted.links().empty());
}

TEST(AssistantPrompt, StoredLinksAreReadAsTextsOrNotAtAll) {
    struct Case {
        const char* name;
        const char* stored;
        AssistantPrompt::Links links;
    };
    // The order is that of the JSON text, z before a, not a sorted one, and the number 42 becomes
    // a text. Input that cannot be read, or a member of another type, yields no links instead of a
    // failure.
    const Case cases[] = {
        {"texts in order", R"({"z":"c1","a":"c2"})", {{"z", "c1"}, {"a", "c2"}}},
        {"a number id", R"({"k":42})", {{"k", "42"}}},
        {"invalid JSON", R"({"k":)", {}},
        {"not an object", R"(["k","c"])", {}},
        {"a member neither text nor number", R"({"k":{"id":1}})", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MemoryPreferencesStore store({{kLinks, QString::fromUtf8(c.stored)}});
        AssistantPrompt prompt(&store);
        EXPECT_EQ(prompt.links(), c.links);
    }
}

TEST(AssistantPrompt, UnreadableLinksAreOverwrittenByTheNextRemember) {
    // Text that is not JSON counts as no links, so the next write holds only the new one.
    MemoryPreferencesStore store({{kLinks, QStringLiteral("not json")}});
    AssistantPrompt prompt(&store);
    prompt.remember(QStringLiteral("aiq-3"), QStringLiteral("c-9"));
    EXPECT_EQ(store.value(kLinks).toString(), QStringLiteral(R"({"aiq-3":"c-9"})"));
}

} // namespace
} // namespace zivazivu::testing
