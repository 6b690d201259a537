/*
 * Checks how wide a chat bubble is for a given window and side, and when the line about remaining
 * messages appears and in which words. Widths come from a table of cases, while the quota line is
 * tried around its threshold and its limit, in English and in Czech.
 */
#include "ai/chat/chat_layout.h"
#include "l10n/app_localizations.h"
#include "l10n/t.h"

#include <gtest/gtest.h>

namespace zivazivu {
namespace {

struct WidthCase {
    double window;
    double user;
    double assistant;
};

class BubbleWidth : public ::testing::TestWithParam<WidthCase> {};

TEST_P(BubbleWidth, FollowsTheWindowWithinItsBounds) {
    EXPECT_DOUBLE_EQ(bubbleWidth(GetParam().window, true), GetParam().user);
    EXPECT_DOUBLE_EQ(bubbleWidth(GetParam().window, false), GetParam().assistant);
}

// At 1000 both sides stop at 680, at 500 they differ, with 390 for the user and 440 for the
// assistant, and at 250 both are 220.
INSTANTIATE_TEST_SUITE_P(Cases, BubbleWidth,
                         ::testing::Values(WidthCase{1000, 680, 680}, WidthCase{500, 390, 440},
                                           WidthCase{250, 220, 220}));

ChatQuota quota(qint64 used, std::optional<qint64> limit) {
    ChatQuota value;
    value.used = used;
    value.limit = limit;
    return value;
}

TEST(QuotaLine, ShowsFromFiveMessagesLeftAndTurnsRedAtTheLimit) {
    const auto t = localizationsFor(QLocale(QStringLiteral("en")));
    const std::optional<QuotaLine> five = quotaLine(quota(45, 50), *t);
    ASSERT_TRUE(five);
    EXPECT_EQ(five->text, u"You have 5 messages left in this period.");
    EXPECT_FALSE(five->exhausted);
    EXPECT_FALSE(quotaLine(quota(44, 50), *t)) << "six left";
    EXPECT_EQ(quotaLine(quota(49, 50), *t)->text, u"You have 1 message left in this period.");
    const auto czech = localizationsFor(QLocale(QStringLiteral("cs")));
    // Czech uses different plural forms for 3 and for 5, so both are needed.
    EXPECT_EQ(quotaLine(quota(47, 50), *czech)->text, u"V tomto období ti zbývají 3 zprávy.");
    EXPECT_EQ(quotaLine(quota(45, 50), *czech)->text, u"V tomto období ti zbývá 5 zpráv.");
    const std::optional<QuotaLine> used = quotaLine(quota(50, 50), *t);
    ASSERT_TRUE(used);
    EXPECT_EQ(used->text, u"You have used all messages for this period.");
    EXPECT_TRUE(used->exhausted);
    // Going past the limit, 53 of 50, is still exhausted and not a negative remainder.
    EXPECT_TRUE(quotaLine(quota(53, 50), *t)->exhausted);
    EXPECT_FALSE(quotaLine(quota(50, std::nullopt), *t));
    EXPECT_FALSE(quotaLine(std::nullopt, *t));
}

} // namespace
} // namespace zivazivu
