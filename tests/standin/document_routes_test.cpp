// A document of an appointment is kept with the appointment's person: the
// account's calendar names each event's person, and a document is refused
// an event that its person's calendar does not hold.
#include "standin_fixture.h"

#include "support/fake_deployment.h"

#include <gtest/gtest.h>

#include <map>

using zivazivu::testing::FakeDeployment;
using zivazivu::testing::StandinTest;
namespace json = boost::json;

namespace {

// Ioana's visit to Dr. Carmen Dinu; Ana (101) is her mother's account.
constexpr qint64 kIoanasVisit = 3204;

// The constructor signs in but sets no person. Each test picks one through profile, because the
// answers checked here depend on whose calendar and documents are asked for.
class DocumentRoutesTest : public StandinTest {
protected:
    DocumentRoutesTest() {
        authorization =
            "Bearer " + FakeDeployment::idToken("u-ana", "demo@zivazivu.test").toLatin1();
    }

    // Lists the ids of the documents that a person sees on Ioana's visit. It leaves profile set to
    // that person, so a test that goes on with other requests must set profile again.
    std::vector<qint64> eventDocuments(const QByteArray& person) {
        profile = person;
        const json::value listed =
            call(standin.app(), "GET",
                 QStringLiteral("/history/documents?event_id=%1").arg(kIoanasVisit))
                .json();
        std::vector<qint64> ids;
        for (const json::value& document : listed.as_array())
            ids.push_back(document.at("id").to_number<qint64>());
        return ids;
    }
};

TEST_F(DocumentRoutesTest, TheAccountsCalendarNamesEachEventsPerson) {
    profile = "101";
    // The request is made as person 101, yet with scope=account it must also return events of 102
    // and 103, each carrying its own profile_id.
    const json::value events =
        call(standin.app(), "GET", QStringLiteral("/calendar/events?scope=account")).json();
    std::map<qint64, qint64> personOf;
    for (const json::value& event : events.as_array())
        personOf[event.at("id").to_number<qint64>()] = event.at("profile_id").to_number<qint64>();
    // at() throws for an event that is missing from the answer, whereas operator[] would quietly
    // add a 0.
    EXPECT_EQ(personOf.at(3200), 101);
    EXPECT_EQ(personOf.at(kIoanasVisit), 102);
    EXPECT_EQ(personOf.at(3206), 103);
}

TEST_F(DocumentRoutesTest, ADocumentJoinsOnlyAnEventOfItsOwnPerson) {
    const QByteArray body = QByteArrayLiteral(R"({"title":"Raport","document_type":"report",)"
                                              R"("event_id":3204})");
    struct Case {
        QByteArray person;
        int status;
    };
    // The same body is posted for three people and only the person differs. Event 3204 belongs to
    // 102, so 101 and 103 get 422.
    for (const Case& c : {Case{"101", 422}, Case{"103", 422}, Case{"102", 201}}) {
        SCOPED_TRACE(c.person.toStdString());
        profile = c.person;
        EXPECT_EQ(call(standin.app(), "POST", QStringLiteral("/history/documents"), body).status,
                  c.status);
    }
    // The lists are read back to show that a refused document was not stored: 101 sees none, and
    // 102 sees just the one that was accepted.
    EXPECT_TRUE(eventDocuments("101").empty());
    EXPECT_EQ(eventDocuments("102").size(), 1u);
}

TEST_F(DocumentRoutesTest, ADocumentIsNotMovedToAnotherPersonsEvent) {
    profile = "101";
    // The document is made without an event, so the first PATCH tests the event's owner and
    // nothing else.
    const zivazivu::testing::Answer made =
        call(standin.app(), "POST", QStringLiteral("/history/documents"),
             R"({"title":"EKG","document_type":"imaging"})");
    ASSERT_EQ(made.status, 201);
    const QString path =
        QStringLiteral("/history/documents/%1").arg(made.json().at("id").to_number<qint64>());

    // Event 3204 is in 102's calendar and is refused, while 3200 is 101's own and is accepted. A
    // null event_id is accepted too.
    EXPECT_EQ(call(standin.app(), "PATCH", path, R"({"event_id":3204})").status, 422);
    EXPECT_EQ(call(standin.app(), "PATCH", path, R"({"event_id":3200})").status, 200);
    EXPECT_EQ(call(standin.app(), "PATCH", path, R"({"event_id":null})").status, 200);
}

} // namespace
