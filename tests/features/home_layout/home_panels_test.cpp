// The home page's own panels: relative times and recency pills by
// calendar days (the spring-forward night included) and the activity feed.
#include "features/home_layout/home_panels.h"

#include "l10n/app_localizations.h"
#include "l10n/current_locale.h"
#include "l10n/t.h"
#include "support/scoped_time_zone.h"

#include <gtest/gtest.h>

using namespace zivazivu;
using namespace Qt::StringLiterals;

namespace {

// The zone member must live through the whole test, because the times built by local() are
// resolved against the process's time zone.
class HomePanelsTest : public ::testing::Test {
protected:
    HomePanelsTest() { CurrentLocale::set(QLocale(u"en"_s)); }

    // The year is fixed at 2026, and the wall-clock time is read in the zone in force, so the same
    // hour on 28 and on 29 March lies 23 real hours apart, not 24.
    static QDateTime local(int month, int day, int hour, int minute = 0, int second = 0) {
        return QDateTime(QDate(2026, month, day), QTime(hour, minute, second), Qt::LocalTime);
    }

    zivazivu::testing::ScopedTimeZone zone{"Europe/Bucharest"};
    std::shared_ptr<const AppLocalizations> en = localizationsFor(QLocale(u"en"_s));
};

TEST_F(HomePanelsTest, RelativeTimeByMinutesHoursThenCalendarDays) {
    // 29 March 2026: the clocks go from 03:00 to 04:00 in Bucharest.
    const QDateTime now = local(3, 29, 12);
    // Below a day real time decides: 13:00 on the 28th is 11:00 UTC and now is 09:00 UTC, hence 22
    // hours. From 24 real hours on, calendar days decide: 10:00 on the 28th is 25 hours back, yet
    // one day. Larger units are cut down, so 9 days make one week and 20 days two. 364 days still
    // count as 12 months, and 365 turn into a year. A time slightly ahead reads as "just now".
    const struct {
        const char* name;
        QDateTime time;
        const char* text;
    } cases[] = {
        {"thirty seconds ago", now.addSecs(-30), "just now"},
        {"five minutes ahead", now.addSecs(300), "just now"},
        {"fifty-nine minutes", now.addSecs(-59 * 60), "59 min ago"},
        {"across the lost hour", local(3, 28, 13), "22 hours ago"},
        {"previous day, 25 real hours", local(3, 28, 10), "yesterday"},
        {"three days", local(3, 26, 12), "3 days ago"},
        {"nine days", local(3, 20, 12), "a week ago"},
        {"twenty days", local(3, 9, 12), "2 weeks ago"},
        {"thirty days", local(2, 27, 12), "1 month ago"},
        {"364 days", now.addDays(-364), "12 months ago"},
        {"365 days", now.addDays(-365), "1 year ago"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The present is passed in, so the result does not depend on when the test runs.
        EXPECT_EQ(relativeTime(*en, c.time, now), QString::fromUtf8(c.text));
    }
}

TEST_F(HomePanelsTest, RecencyPillCountsCalendarDays) {
    // Only the two dates matter, not the hours between them: two minutes across midnight already
    // make "yesterday", and a time later today is still "today". At six days the pill still counts
    // days; at eight it shows the date and takes the third colour.
    const struct {
        const char* name;
        QDateTime time;
        QDateTime now;
        const char* label;
        const char* color;
    } cases[] = {
        {"later today", local(3, 29, 18), local(3, 29, 9), "today", "#10B981"},
        {"23:59 yesterday at 00:01", local(3, 28, 23, 59), local(3, 29, 0, 1), "yesterday",
         "#06B6D4"},
        // Only 24 real hours lie between, across the lost hour, yet two
        // calendar days.
        {"two days across spring forward", local(3, 28, 23, 30), local(3, 30, 0, 30), "2 days ago",
         "#06B6D4"},
        {"six days", local(3, 23, 12), local(3, 29, 12), "6 days ago", "#06B6D4"},
        {"eight days", local(3, 21, 12), local(3, 29, 12), "Mar 21", "#5C5C62"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const RecencyPill pill = recencyPill(*en, c.time, c.now);
        EXPECT_EQ(pill.label, QString::fromUtf8(c.label));
        EXPECT_EQ(pill.color, QString::fromLatin1(c.color));
    }
}

TEST_F(HomePanelsTest, FeedKeepsTheEightNewestOfEveryKind) {
    // The second document is given no creation time, and it must not show up among the feed's
    // eight items.
    std::vector<MedicalDocumentEntry> documents(2);
    documents[0].title = u"Blood count"_s;
    documents[0].createdAt = local(3, 20, 9);
    documents[1].title = u"Undated"_s;
    std::vector<BmiEntry> weighIns(1);
    weighIns[0].weightKg = 72;
    weighIns[0].createdAt = local(3, 27, 8);
    std::vector<VitalsEntry> vitals(1);
    vitals[0].measuredAt = local(3, 26, 8);
    std::vector<chat::Conversation> conversations(1);
    // Created on 1 March, before every symptom, but updated on the 28th. It can come first in the
    // feed only if the update time is the one used for sorting.
    conversations[0].createdAt = local(3, 1, 8);
    conversations[0].updatedAt = local(3, 28, 8);
    std::vector<SymptomEntry> symptoms;
    for (int i = 0; i < 6; ++i) {
        SymptomEntry s;
        s.name = u"Headache"_s;
        // Only the oldest symptom, of 10 March, has a severity, so the titles that stay in the
        // feed carry none.
        if (i == 0)
            s.severity = 6;
        s.createdAt = local(3, 10 + i, 8);
        symptoms.push_back(s);
    }
    // The sources are handed over as pointers in a fixed order, so the vectors must outlive the
    // call.
    const std::vector<ActivityItem> feed =
        buildActivityFeed(*en, {&documents, &weighIns, &vitals, &conversations, &symptoms});
    // Ten entries have a time: one document, one weight, one set of vitals, one conversation and
    // six symptoms. The limit drops the symptoms of 10 and 11 March and leaves the four from the
    // 12th to the 15th.
    ASSERT_EQ(feed.size(), kActivityItems);
    QStringList titles;
    for (const ActivityItem& item : feed)
        titles.append(item.title);
    EXPECT_EQ(titles,
              (QStringList{u"Conversation with the assistant"_s, u"Weight updated: 72.0 kg"_s,
                           u"Vital signs recorded"_s, u"Blood count uploaded"_s,
                           u"Symptom logged: Headache"_s, u"Symptom logged: Headache"_s,
                           u"Symptom logged: Headache"_s, u"Symptom logged: Headache"_s}));
    // The severe note is the oldest and so falls out; its title names it.
    symptoms.resize(1);
    // A null pointer stands for a source with nothing to give, so a feed can be built from the
    // symptoms alone.
    const std::vector<ActivityItem> one =
        buildActivityFeed(*en, {nullptr, nullptr, nullptr, nullptr, &symptoms});
    ASSERT_EQ(one.size(), 1u);
    EXPECT_EQ(one[0].title, u"Symptom logged: Headache (6/10)"_s);
}

TEST_F(HomePanelsTest, ConversationRowsTakeTheSixMostRecentlyActive) {
    std::vector<chat::Conversation> conversations;
    // Conversation 0 is the oldest by creation but was active on 29 March. The others have no
    // update time and count by creation, from 2 to 8 March, so the order is 0, 7, 6, 5, 4, 3,
    // while 2 and 1 drop out.
    for (int i = 0; i < 8; ++i) {
        chat::Conversation c;
        c.title = QString::number(i);
        c.createdAt = local(3, 1 + i, 8);
        if (i == 0)
            c.updatedAt = local(3, 29, 8);
        // Spaces around the last message are trimmed. For conversation 1 nothing is left after
        // that, which leads to the fallback subtitle.
        c.lastMessage = i == 1 ? u"   "_s : u" hello "_s;
        conversations.push_back(c);
    }
    const QVariantList rows = conversationRows(*en, conversations, local(3, 29, 12));
    ASSERT_EQ(rows.size(), 6);
    QStringList order;
    for (const QVariant& row : rows)
        order.append(row.toMap().value(u"title"_s).toString());
    EXPECT_EQ(order, (QStringList{u"0"_s, u"7"_s, u"6"_s, u"5"_s, u"4"_s, u"3"_s}));
    EXPECT_EQ(rows[0].toMap().value(u"subtitle"_s), u"hello"_s);
    EXPECT_EQ(rows[0].toMap().value(u"pill"_s), u"today"_s);
    // Conversation 1 does not make the six rows above, so its blank message is checked in a list
    // of its own.
    const QVariantList blank = conversationRows(*en, {conversations[1]}, local(3, 29, 12));
    EXPECT_EQ(blank[0].toMap().value(u"subtitle"_s), u"Conversation with the assistant"_s);
}

} // namespace
