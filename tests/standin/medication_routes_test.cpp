// Today's intakes are those of the caller's day, which the client names by
// its offset from UTC: the times are kept in UTC, whose date is another
// around the caller's midnight.
#include "standin_fixture.h"

#include "support/fake_deployment.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace zivazivu;
using zivazivu::testing::FakeDeployment;
using zivazivu::testing::StandinTest;
namespace json = boost::json;

namespace {

class MedicationRoutesTest : public StandinTest {
protected:
    MedicationRoutesTest() {
        authorization =
            "Bearer " + FakeDeployment::idToken("u-ana", "demo@zivazivu.test").toLatin1();
        profile = "101";
    }

    // Records an intake of Ana's first medication `minutesAgo` before the
    // stand-in's now.
    void taken(qint64 id, int minutesAgo) {
        const QString at = now.toUTC()
                               .addSecs(-60 * minutesAgo)
                               .toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz000"));
        standin.store()["record"].at("101").at("intakes").as_array().push_back(
            json::object{{"id", id},
                         {"medication_id", 1001},
                         {"taken_at", at.toStdString()},
                         {"dose_number", 1}});
    }

    static std::vector<qint64> ids(const json::value& list) {
        std::vector<qint64> found;
        for (const json::value& entry : list.as_array())
            found.push_back(entry.is_object() ? entry.at("id").to_number<qint64>()
                                              : entry.to_number<qint64>());
        std::sort(found.begin(), found.end());
        return found;
    }
};

TEST_F(MedicationRoutesTest, TodaysIntakesAreThoseOfTheCallersDay) {
    // The offset at which the caller's clock now reads half past midnight.
    const QTime utc = now.toUTC().time();
    int offset = 30 - (utc.hour() * 60 + utc.minute());
    if (offset < -720)
        offset += 24 * 60;
    taken(900001, 60); // 23:30 yesterday for the caller
    taken(900002, 10); // 00:20 today
    const QString query = QStringLiteral("?tz_offset_min=%1").arg(offset);

    const json::value today =
        call(standin.app(), "GET", QStringLiteral("/history/medications/intakes/today") + query)
            .json();
    const std::vector<qint64> todays = ids(today);
    EXPECT_TRUE(std::binary_search(todays.begin(), todays.end(), 900002));
    EXPECT_FALSE(std::binary_search(todays.begin(), todays.end(), 900001));

    const json::value medications =
        call(standin.app(), "GET", QStringLiteral("/history/medications") + query).json();
    const auto& list = medications.as_array();
    const auto first = std::find_if(list.begin(), list.end(),
                                    [](const json::value& m) { return m.at("id") == 1001; });
    ASSERT_NE(first, list.end());
    EXPECT_EQ(ids(first->at("today_intakes")), std::vector<qint64>{900002});
}

// A dose ticked on the home page is taken in the next layout, and taken
// back once its intake is deleted.
TEST_F(MedicationRoutesTest, TheLayoutsDosesFollowTodaysIntakes) {
    const auto sumatriptan = [this] {
        const json::value layout =
            call(standin.app(), "GET",
                 QStringLiteral("/home/layout?today=2026-12-14&layout=2&tz_offset_min=0&lang=ro"))
                .json();
        for (const json::value& widget : layout.at("widgets").as_array())
            if (widget.at("id") == "condition")
                return widget.at("data").at("treatment").at("doses").at(0).as_object();
        return json::object{};
    };
    ASSERT_EQ(sumatriptan().at("taken"), false);
    const zivazivu::testing::Answer marked =
        call(standin.app(), "POST", QStringLiteral("/history/medications/1002/intakes"),
             R"({"dose_number": 1})");
    ASSERT_EQ(marked.status, 201);
    const qint64 intake = marked.json().at("id").to_number<qint64>();
    const json::object taken = sumatriptan();
    EXPECT_EQ(taken.at("taken"), true);
    EXPECT_EQ(taken.at("intake_id").to_number<qint64>(), intake);
    EXPECT_TRUE(taken.at("taken_at").is_string());

    ASSERT_EQ(
        call(standin.app(), "DELETE", QStringLiteral("/history/medications/intakes/%1").arg(intake))
            .status,
        204);
    const json::object open = sumatriptan();
    EXPECT_EQ(open.at("taken"), false);
    EXPECT_FALSE(open.contains("intake_id"));
    EXPECT_FALSE(open.contains("taken_at"));
}

} // namespace
