// The record page's notice of new data: what it lists, how it names a day,
// where an opened notice leads, and that opening never waits on the server.
#include "features/notifications/new_data_notice.h"

#include "l10n/t.h"
#include "services/app_server_fixture.h"
#include "support/manual_clock.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using namespace zivazivu;
using namespace Qt::StringLiterals;

namespace {

// What counts is the calendar date, not the hours in between: 28 March 23:30 is half an hour
// before the 29th begins and still reads as yesterday, while 23:59 on the 29th is still today. Two
// days back and one day ahead both fall through to the short date, so a future day gets no word of
// its own.
TEST(NotificationDay, CountsCalendarDaysBetweenTheLocalDates) {
    const QDate today(2026, 3, 29); // Bucharest moves its clocks this night
    const struct {
        const char* name;
        QDateTime day;
        QString expected;
    } cases[] = {
        {"this morning", QDateTime(today, QTime(0, 0)), T()->dtAzi()},
        {"late tonight", QDateTime(today, QTime(23, 59)), T()->dtAzi()},
        {"yesterday, across the clock change", QDateTime(QDate(2026, 3, 28), QTime(23, 30)),
         T()->dtIeri()},
        {"yesterday at midnight", QDateTime(QDate(2026, 3, 28), QTime(0, 0)), T()->dtIeri()},
        {"two days ago", QDateTime(QDate(2026, 3, 27), QTime(12, 0)), u"27 mar."_s},
        {"tomorrow", QDateTime(QDate(2026, 3, 30), QTime(8, 0)), u"30 mar."_s},
    };
    for (const auto& c : cases)
        EXPECT_EQ(describeNotificationDay(c.day, today), c.expected) << c.name;
}

// The match is exact and case-sensitive: "Observation" leads to labs, but "observation" is unknown
// and ends in the timeline. The timeline also takes types without a section of their own and a
// missing type, so a new server type still leads somewhere.
TEST(NotificationSection, EachResourceTypeLeadsToItsSection) {
    const struct {
        std::optional<QString> type;
        const char16_t* section;
    } cases[] = {
        {u"Condition"_s, u"conditions"},
        {u"AllergyIntolerance"_s, u"allergies"},
        {u"Immunization"_s, u"immunizations"},
        {u"MedicationStatement"_s, u"medications"},
        {u"MedicationAdministration"_s, u"medications"},
        {u"DocumentReference"_s, u"documents"},
        {u"Encounter"_s, u"visits"},
        {u"Appointment"_s, u"visits"},
        {u"Observation"_s, u"labs"},
        {u"observation"_s, u"timeline"},
        {u"Procedure"_s, u"timeline"},
        {std::nullopt, u"timeline"},
    };
    // The "none" here only labels a failing row; the function itself receives the empty optional.
    for (const auto& c : cases)
        EXPECT_EQ(sectionForResourceType(c.type), QString::fromUtf16(c.section))
            << c.type.value_or(u"none"_s).toStdString();
}

// The members are built before the constructor body runs, so the notice already exists when the
// clock is installed, and what it reads from the clock counts from load() onwards. Being declared
// last, the notice is also destroyed before the clock.
class NewDataNoticeTest : public zivazivu::testing::AppServerTest {
protected:
    NewDataNoticeTest() { clock.install(); }

    // wait() looks for a signal that arrives while it runs, so this helper relies on load()
    // reporting through the event loop and not before it returns.
    void loaded() {
        QSignalSpy changed(&notice, &NewDataNoticeState::changed);
        notice.load();
        ASSERT_TRUE(changed.wait(5000));
    }

    // Local time on 14 December, which makes an entry dated 2026-12-14 today's.
    zivazivu::testing::ManualClock clock{QDateTime(QDate(2026, 12, 14), QTime(10, 0))};
    NewDataNoticeState notice;
};

// The server sends the 10th, the 14th and the 13th. The entry of the 13th has a read_at and drops
// out, and the other two swap places. Entry 2 has no body, so its title stands in; entry 1 has
// both and shows the body.
TEST_F(NewDataNoticeTest, ListsTheUnreadNewestFirstWithTheirTitleWhenThereIsNoBody) {
    answer("GET", u"/notifications"_s, R"([
        {"id": 1, "day": "2026-12-10", "title": "Document nou", "body": "Scrisoare medicală",
         "data": {"by_type": {"DocumentReference": 1}}, "read_at": null},
        {"id": 2, "day": "2026-12-14", "title": "Rezultate noi", "data": {}, "read_at": null},
        {"id": 3, "day": "2026-12-13", "title": "Citită", "data": {},
         "read_at": "2026-12-13T10:00:00"}])");
    // A fatal assertion inside loaded() leaves just that helper, so the wrapper is what stops the
    // test before it indexes an unloaded list.
    ASSERT_NO_FATAL_FAILURE(loaded());
    const QVariantList items = notice.items();
    ASSERT_EQ(items.size(), 2);
    EXPECT_EQ(items[0].toMap().value(u"text"_s), u"Rezultate noi"_s);
    EXPECT_EQ(items[0].toMap().value(u"dayText"_s), T()->dtAzi());
    EXPECT_EQ(items[1].toMap().value(u"text"_s), u"Scrisoare medicală"_s);
}

// Two Observations against one Condition lead to labs, the section of the type with the higher
// count.
TEST_F(NewDataNoticeTest, OpeningRemovesTheEntryAtOnceAndThenNamesItsSection) {
    answer("GET", u"/notifications"_s, R"([
        {"id": 5, "day": "2026-12-12", "title": "Externare",
         "data": {"by_type": {"Condition": 1, "Observation": 2}}, "read_at": null}])");
    ASSERT_NO_FATAL_FAILURE(loaded());
    answer("POST", u"/notifications/5/read"_s, R"({"ok": true})");
    // Spying from before open() lets the zero count below prove that no section is named while
    // open() is still running.
    QSignalSpy opened(&notice, &NewDataNoticeState::sectionOpened);
    notice.open(5);
    EXPECT_TRUE(notice.items().isEmpty()) << "gone before the server answers";
    EXPECT_EQ(opened.size(), 0);
    ASSERT_TRUE(opened.wait(5000));
    EXPECT_EQ(opened[0][0].toString(), u"labs"_s);
    EXPECT_EQ(last().method, "POST");
    EXPECT_EQ(last().rawPath, "/notifications/5/read");
}

// A refused mark-read must not strand the reader, so the section signal still comes after the 503.
// With empty data there is no type to go by, hence the timeline.
TEST_F(NewDataNoticeTest, AFailedMarkReadStillOpensTheSection) {
    answer("GET", u"/notifications"_s, R"([
        {"id": 6, "day": "2026-12-12", "title": "Ceva", "data": {}, "read_at": null}])");
    ASSERT_NO_FATAL_FAILURE(loaded());
    answer("POST", u"/notifications/6/read"_s, R"({"detail": "down"})", 503);
    QSignalSpy opened(&notice, &NewDataNoticeState::sectionOpened);
    notice.open(6);
    ASSERT_TRUE(opened.wait(10000));
    EXPECT_EQ(opened[0][0].toString(), u"timeline"_s);
}

// Calls load() directly because loaded() insists on a changed signal, which a failed list is not
// required to send. It waits for the request to reach the server instead.
TEST_F(NewDataNoticeTest, AFailedListShowsNothing) {
    answer("GET", u"/notifications"_s, R"({"detail": "down"})", 500);
    notice.load();
    ASSERT_TRUE(QTest::qWaitFor([&] { return server.requests().size() >= 1; }, 5000));
    QCoreApplication::processEvents();
    EXPECT_TRUE(notice.items().isEmpty());
}

} // namespace
