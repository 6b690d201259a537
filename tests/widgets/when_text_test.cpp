#include "l10n/current_locale.h"
#include "widgets/when_text.h"

#include <gtest/gtest.h>

using namespace zivazivu;

namespace {

class FmtWhen : public ::testing::Test {
protected:
    void TearDown() override { CurrentLocale::set(QStringLiteral("ro"), QStringLiteral("RO")); }

    static QDateTime at(int day, int hour, int minute) {
        return QDateTime(QDate(2026, 12, day), QTime(hour, minute));
    }
};

TEST_F(FmtWhen, WritesTodayAndYesterdayWithTheClockAndOlderTimesWithTheDate) {
    CurrentLocale::set(QStringLiteral("en"), QString());
    const QDateTime now = at(15, 10, 0);
    EXPECT_EQ(fmtWhen(at(15, 8, 5), now), "today 08:05");
    EXPECT_EQ(fmtWhen(at(14, 21, 5), now), "yesterday 21:05");
    EXPECT_EQ(fmtWhen(at(13, 21, 5), now), "13 Dec, 21:05");
}

TEST_F(FmtWhen, FollowsTheCurrentLanguage) {
    CurrentLocale::set(QStringLiteral("ro"), QStringLiteral("RO"));
    const QDateTime now = at(15, 10, 0);
    EXPECT_EQ(fmtWhen(at(15, 8, 5), now), "azi 08:05");
    EXPECT_EQ(fmtWhen(at(14, 21, 5), now), "ieri 21:05");
    EXPECT_EQ(fmtWhen(at(13, 21, 5), now), "13 dec., 21:05");
}

} // namespace
