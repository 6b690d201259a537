// "/moods": the window ("from" inclusive, "to" exclusive, UTC instants) and
// the "limit" that the mood client sends, over the demo notes of the last
// 30 days.
#include "standin_fixture.h"

#include "support/fake_deployment.h"

#include <gtest/gtest.h>

using namespace zivazivu;
using zivazivu::testing::FakeDeployment;
using zivazivu::testing::StandinTest;
using namespace Qt::StringLiterals;
namespace json = boost::json;

namespace {

class MoodRoutesTest : public StandinTest {
protected:
    MoodRoutesTest() {
        authorization =
            "Bearer " + FakeDeployment::idToken("u-ana", "demo@zivazivu.test").toLatin1();
    }

    // Sends the query as given, so an empty one asks for the notes with neither window nor limit.
    // A body that is no array becomes an empty list, which lets the caller's own size check fail
    // instead of as_array() throwing.
    json::array list(const QString& query) {
        const zivazivu::testing::Answer answer = call(standin.app(), "GET", u"/moods"_s + query);
        EXPECT_EQ(answer.status, 200) << query.toStdString();
        const json::value body = answer.json();
        return body.is_array() ? body.as_array() : json::array();
    }

    static QDateTime createdAt(const json::value& note) {
        // Only the first 19 characters, yyyy-MM-ddTHH:mm:ss, are parsed. A fraction or a zone
        // suffix is dropped, so instants compare to the whole second.
        QDateTime at = QDateTime::fromString(
            QString::fromStdString(json::value_to<std::string>(note.at("created_at"))).left(19),
            Qt::ISODate);
        // Text without a zone parses as local time. Setting the spec relabels the same clock
        // reading as UTC, where toUTC() would shift it by the machine's offset.
        at.setTimeSpec(Qt::UTC);
        return at;
    }

    // The instant as the client writes it.
    static QString wire(const QDateTime& at) {
        // The Z is appended as plain text, so the conversion to UTC has to come first.
        return at.toUTC().toString(u"yyyy-MM-ddTHH:mm:ss.zzz"_s) + u'Z';
    }
};

TEST_F(MoodRoutesTest, TheDemoNotesSpanAMonthNewestFirst) {
    const json::array all = list({});
    ASSERT_GT(all.size(), 7u);
    for (std::size_t i = 1; i < all.size(); ++i)
        EXPECT_GE(createdAt(all[i - 1]), createdAt(all[i])) << i;
    // The order checked above makes the last note the oldest and the first the newest, so these
    // two bounds hold for the whole list.
    EXPECT_LE(createdAt(all.back()).daysTo(now), 31);
    EXPECT_LE(createdAt(all.front()), now);
}

TEST_F(MoodRoutesTest, TheWindowAndLimitTheClientSendsAreHonoured) {
    const json::array all = list({});
    ASSERT_FALSE(all.empty());
    // A boundary on a stored note: "from" takes it, "to" leaves it out.
    const QDateTime onNote = createdAt(all[all.size() / 2]);
    struct Case {
        const char* name;
        std::optional<QDateTime> from;
        QDateTime to;
        int limit;
    } const cases[] = {
        {"a week", now.addDays(-7), now, 100},
        {"a week capped", now.addDays(-7), now, 2},
        {"from a note", onNote, now, 100},
        {"up to a note", std::nullopt, onNote, 100},
        {"no from, capped", std::nullopt, now, 3},
        {"before every note", std::nullopt, createdAt(all.back()), 100},
        {"a limit of zero", now.addDays(-30), now, 0},
    };
    for (const Case& c : cases) {
        QString query = u"?limit=%1&offset=0"_s.arg(c.limit);
        if (c.from)
            query += u"&from="_s + wire(*c.from);
        query += u"&to="_s + wire(c.to);
        const json::array listed = list(query);

        // The expectation is worked out from the unfiltered list. Walking it newest first makes a
        // cap keep the newest notes, and a limit of 0 expects an empty answer, not an unlimited
        // one.
        json::array expected;
        for (const json::value& note : all) {
            const QDateTime at = createdAt(note);
            if ((!c.from || at >= *c.from) && at < c.to &&
                static_cast<int>(expected.size()) < c.limit)
                expected.push_back(note);
        }
        EXPECT_EQ(listed, expected) << c.name;
    }
}

TEST_F(MoodRoutesTest, AWeekHoldsSomeButNotAllOfTheMonth) {
    const std::size_t month = list({}).size();
    const std::size_t week =
        list(u"?limit=100&offset=0&from="_s + wire(now.addDays(-7)) + u"&to="_s + wire(now)).size();
    // The demo notes must lie on both sides of the seven-day line, or a week's window would filter
    // nothing.
    EXPECT_GT(week, 0u);
    EXPECT_LT(week, month);
}

} // namespace
