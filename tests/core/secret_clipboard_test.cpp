// A secret copied is marked for clipboard managers and taken back after its
// minute, unless the user copied something else meanwhile.
#include "core/secret_clipboard.h"

#include "support/manual_clock.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include <gtest/gtest.h>

using namespace zivazivu;
using namespace std::chrono_literals;

namespace {

// The clipboard belongs to the whole application, so it is cleared after each test to keep one
// test's text out of the next. The manual clock is installed before anything is copied, so that
// the wait runs on the test's time.
class SecretClipboardTest : public ::testing::Test {
protected:
    SecretClipboardTest() { m_clock.install(); }
    ~SecretClipboardTest() override { clipboard().clear(); }

    static QClipboard& clipboard() { return *QGuiApplication::clipboard(); }

    zivazivu::testing::ManualClock m_clock;
};

TEST_F(SecretClipboardTest, TheCopyIsMarkedSecretAndGoneAfterAMinute) {
    SecretClipboard::copy(QStringLiteral("https://zivazivu.test/s/abc"));
    const QMimeData* data = clipboard().mimeData();
    ASSERT_TRUE(data);
    EXPECT_EQ(data->text(), QStringLiteral("https://zivazivu.test/s/abc"));
    EXPECT_EQ(data->data(QStringLiteral("x-kde-passwordManagerHint")), QByteArray("secret"));
    // Both sides of the limit are checked: one second before it the text is still there, and at
    // exactly kHeldFor it is gone.
    m_clock.advance(SecretClipboard::kHeldFor - 1s);
    EXPECT_EQ(clipboard().text(), QStringLiteral("https://zivazivu.test/s/abc"));
    m_clock.advance(1s);
    EXPECT_TRUE(clipboard().text().isEmpty());
}

TEST_F(SecretClipboardTest, WhatTheUserCopiedSinceStays) {
    SecretClipboard::copy(QStringLiteral("report text"));
    m_clock.advance(10s);
    clipboard().setText(QStringLiteral("the user's own words"));
    // The clock now stands 10 s past the secret's limit, so its removal has come due and must have
    // spared the newer text.
    m_clock.advance(SecretClipboard::kHeldFor);
    EXPECT_EQ(clipboard().text(), QStringLiteral("the user's own words"));
}

TEST_F(SecretClipboardTest, ALaterCopyIsHeldItsOwnMinute) {
    SecretClipboard::copy(QStringLiteral("first"));
    m_clock.advance(30s);
    SecretClipboard::copy(QStringLiteral("second"));
    // The second copy was made at 30 s, so the clock stands at kHeldFor + 29 s. The first copy's
    // limit has passed without taking the second one away.
    m_clock.advance(SecretClipboard::kHeldFor - 1s);
    EXPECT_EQ(clipboard().text(), QStringLiteral("second"));
    m_clock.advance(1s);
    EXPECT_TRUE(clipboard().text().isEmpty());
}

} // namespace
