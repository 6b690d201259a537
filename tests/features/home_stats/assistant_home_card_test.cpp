// The assistant card's chips and conversation rows.
#include "features/home_stats/assistant_home_card.h"

#include "l10n/t.h"
#include "widgets/when_text.h"

#include <gtest/gtest.h>

using namespace zivazivu;

namespace {

// Builds conversations from fixed days in December 2026 and checks how the card orders, titles and
// lists them. A conversation's activity is its update time if it has one, otherwise its creation
// time, and both the rows and the latest conversation go by that. The view test then puts the
// pieces together: suggestions, row titles and relative times, all against a given `now`.
chat::Conversation talk(const char* id, QDateTime created, std::optional<QDateTime> updated = {},
                        const char* title = "Despre tensiune") {
    return {QString::fromLatin1(id), QString::fromUtf8(title), std::move(created),
            std::move(updated), std::nullopt};
}

QDateTime day(int d) {
    return QDateTime(QDate(2026, 12, d), QTime(9, 0), Qt::UTC);
}

QStringList idsOf(const std::vector<chat::Conversation>& list) {
    QStringList ids;
    for (const chat::Conversation& c : list)
        ids << c.id;
    return ids;
}

TEST(AssistantHomeCard, TheChipsAskInOrder) {
    const auto en = localizationsFor(QLocale(QStringLiteral("en")));
    const QStringList chips = assistantSuggestions(*en);
    ASSERT_EQ(chips.size(), 3);
    EXPECT_EQ(chips[1], u"What does my blood pressure mean?");
}

TEST(AssistantHomeCard, ListsTheNewestActivityFirst) {
    const std::vector<chat::Conversation> five{talk("a", day(1)), talk("b", day(2), day(9)),
                                               talk("c", day(5)), talk("d", day(3), day(4)),
                                               talk("e", day(8))};
    // By last activity the days are b 9, e 8, c 5, d 4, a 1. The flag sets how many rows are kept,
    // three when true and two when false, so d is cut although it was updated after it was
    // created.
    EXPECT_EQ(idsOf(recentConversations(five, true)), (QStringList{"b", "e", "c"}));
    EXPECT_EQ(idsOf(recentConversations(five, false)), (QStringList{"b", "e"}));
    EXPECT_TRUE(recentConversations({}, true).empty());
}

TEST(AssistantHomeCard, TheLatestOfEqualTimesIsTheLaterInTheList) {
    // Both were last active on day 3, so the place in the list decides; in the next line day 4
    // beats day 3 whatever the order.
    EXPECT_EQ(latestConversation({talk("a", day(3)), talk("b", day(1), day(3))})->id, u"b");
    EXPECT_EQ(latestConversation({talk("a", day(4)), talk("b", day(1), day(3))})->id, u"a");
    EXPECT_FALSE(latestConversation({}));
}

TEST(AssistantHomeCard, ABlankTitleReadsConversation) {
    const auto t = T();
    EXPECT_EQ(conversationTitle(*t, talk("a", day(1), {}, "   ")), t->ahcConversatie());
    EXPECT_EQ(conversationTitle(*t, talk("a", day(1), {}, " Somn ")), u"Somn");
}

TEST(AssistantHomeCard, TheViewListsTitlesWithTheirRelativeTime) {
    const auto t = T();
    const QDateTime now = day(9).addSecs(3600);
    const std::vector<chat::Conversation> three{talk("a", day(1), {}, "  "), talk("b", day(9)),
                                                talk("c", day(5))};
    const QVariantMap view = assistantHomeCardView(*t, three, false, now);
    EXPECT_EQ(view.value(u"suggestions"_qs).toStringList(), assistantSuggestions(*t));
    const QVariantList rows = view.value(u"rows"_qs).toList();
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0].toMap().value(u"title"_qs).toString(), u"Despre tensiune");
    EXPECT_EQ(rows[0].toMap().value(u"when"_qs).toString(), relativeRo(day(9), now));
    // With three rows allowed the oldest one, a, shows as well, and its blank title is replaced in
    // the view too.
    EXPECT_EQ(assistantHomeCardView(*t, three, true, now)
                  .value(u"rows"_qs)
                  .toList()[2]
                  .toMap()
                  .value(u"title"_qs)
                  .toString(),
              t->ahcConversatie());
    using Loaded = std::optional<std::vector<chat::Conversation>>;
    // A list that has not been loaded and one that loaded empty both give no rows.
    for (const Loaded& none : {Loaded{}, Loaded{std::vector<chat::Conversation>{}}})
        EXPECT_TRUE(
            assistantHomeCardView(*t, none, true, now).value(u"rows"_qs).toList().isEmpty());
}

} // namespace
