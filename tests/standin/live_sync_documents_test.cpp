#include "standin_fixture.h"

using zivazivu::testing::StandinTest;
namespace json = boost::json;

namespace {

// The request path of a document. The name inside an answer, kName below, is the same without
// "/v1/".
const QString kDocument =
    QStringLiteral("/v1/projects/demo-zivazivu/databases/(default)/documents/live_sync/");
const QString kName =
    QStringLiteral("projects/demo-zivazivu/databases/(default)/documents/live_sync/");

class StandinLiveSync : public StandinTest {
protected:
    zivazivu::testing::Answer get(const QString& uid) {
        return call(standin.documents(), "GET", kDocument + uid);
    }
    // Takes the user id with an optional query behind it, because the update mask travels in the
    // query.
    zivazivu::testing::Answer patch(const QString& uidAndQuery, const QByteArray& body) {
        return call(standin.documents(), "PATCH", kDocument + uidAndQuery, body);
    }
    zivazivu::testing::Answer bump(const QString& uid, const QByteArray& body) {
        return call(standin.documents(), "POST",
                    QStringLiteral("/_standin/live_sync/%1/bump").arg(uid), body);
    }
};

TEST_F(StandinLiveSync, AnswersNotFoundWhileTheUserHasNoDocument) {
    // Three ways to miss: a user without a document, another project and a database that is not
    // the default one. All get the same 404.
    for (const QString& path :
         {kDocument + QStringLiteral("u-none"),
          QStringLiteral("/v1/projects/other/databases/(default)/documents/live_sync/u-1"),
          QStringLiteral("/v1/projects/demo-zivazivu/databases/second/documents/live_sync/u-1")}) {
        SCOPED_TRACE(path.toStdString());
        const auto answer = call(standin.documents(), "GET", path);
        EXPECT_EQ(answer.status, 404);
        const json::value error = answer.json().at("error");
        EXPECT_EQ(error.at("code"), 404);
        EXPECT_EQ(error.at("status"), "NOT_FOUND");
    }
    EXPECT_EQ(get(QStringLiteral("u-none")).json().at("error").at("message"),
              "Document \"projects/demo-zivazivu/databases/(default)/documents/live_sync/u-none\" "
              "not found.");
}

TEST_F(StandinLiveSync, PatchStoresTheFieldsAndGetServesThem) {
    const auto written =
        patch(QStringLiteral("u-1"),
              R"({"fields":{"rev":{"integerValue":3},"client_id":{"stringValue":"desk-1"},)"
              R"("domain":{"stringValue":"medications"}}})");

    // The revision is sent as the number 3 and comes back as the text "3", the way this API writes
    // integers. The bodies are compared byte for byte, so the order of the keys counts too.
    const QByteArray expected =
        R"({"name":"projects/demo-zivazivu/databases/(default)/documents/live_sync/u-1",)"
        R"("fields":{"rev":{"integerValue":"3"},"client_id":{"stringValue":"desk-1"},)"
        R"("domain":{"stringValue":"medications"}},)"
        R"("createTime":"2025-03-30T00:59:59.000000Z","updateTime":"2025-03-30T00:59:59.000000Z"})";
    EXPECT_EQ(written.status, 200);
    EXPECT_EQ(written.body, expected);
    // The parentheses may come percent-encoded; they still name the default database.
    const auto read =
        call(standin.documents(), "GET",
             QStringLiteral(
                 "/v1/projects/demo-zivazivu/databases/%28default%29/documents/live_sync/u-1"));
    EXPECT_EQ(read.status, 200);
    EXPECT_EQ(read.body, expected);
    EXPECT_EQ(get(QStringLiteral("u-2")).status, 404) << "one user's document leaked to another";
}

TEST_F(StandinLiveSync, PatchWithAMaskChangesOnlyTheNamedFields) {
    patch(QStringLiteral("u-1"),
          R"({"fields":{"rev":{"integerValue":"1"},"client_id":{"stringValue":"a"},)"
          R"("domain":{"stringValue":"labs"}}})");
    // Moves the clock on, so that a kept createTime and a new updateTime can be told apart.
    now = now.addSecs(60);

    const auto answer =
        patch(QStringLiteral("u-1?updateMask.fieldPaths=rev&updateMask.fieldPaths=domain"),
              R"({"fields":{"rev":{"integerValue":"2"},"client_id":{"stringValue":"ignored"}}})");

    const json::value document = answer.json();
    // The mask decides, not the body. rev is in both and changes; domain is in the mask but not in
    // the body, so it is removed; client_id is in the body but not in the mask, so "a" stays.
    EXPECT_EQ(json::serialize(document.at("fields")),
              R"({"rev":{"integerValue":"2"},"client_id":{"stringValue":"a"}})");
    EXPECT_EQ(document.at("createTime"), "2025-03-30T00:59:59.000000Z");
    EXPECT_EQ(document.at("updateTime"), "2025-03-30T01:00:59.000000Z");
}

TEST_F(StandinLiveSync, PatchWithoutAMaskReplacesEveryField) {
    patch(QStringLiteral("u-1"),
          R"({"fields":{"rev":{"integerValue":"1"},"domain":{"stringValue":"labs"}}})");

    const auto answer =
        patch(QStringLiteral("u-1"), R"({"fields":{"client_id":{"stringValue":"b"}}})");

    // Without a mask the body is the whole new document: rev and domain are gone, not kept.
    EXPECT_EQ(json::serialize(answer.json().at("fields")), R"({"client_id":{"stringValue":"b"}})");
}

TEST_F(StandinLiveSync, UpdateTimesMoveForwardWithinOneClockTick) {
    const auto first = patch(QStringLiteral("u-1"), R"({"fields":{}})");
    // The clock stands still between the two writes, so the second time is the first plus one
    // microsecond. Without that step two revisions would carry the same updateTime.
    const auto second = bump(QStringLiteral("u-1"), {});

    EXPECT_EQ(first.json().at("updateTime"), "2025-03-30T00:59:59.000000Z");
    EXPECT_EQ(second.json().at("updateTime"), "2025-03-30T00:59:59.000001Z");
    EXPECT_EQ(second.json().at("createTime"), "2025-03-30T00:59:59.000000Z");
}

TEST_F(StandinLiveSync, RefusesFieldsOfTheWrongKind) {
    // Known fields are held to their kind, and "three" fails although integers may be sent as
    // texts. Even an unknown field needs a typed value, and fields itself has to be an object.
    const QByteArray bodies[] = {
        R"({"fields":{"rev":{"stringValue":"3"}}})",
        R"({"fields":{"rev":{"integerValue":"three"}}})",
        R"({"fields":{"domain":{"integerValue":"1"}}})",
        R"({"fields":{"client_id":{"stringValue":7}}})",
        R"({"fields":{"other":"bare"}})",
        R"({"fields":[]})",
    };
    for (const QByteArray& body : bodies) {
        SCOPED_TRACE(body.toStdString());
        const auto answer = patch(QStringLiteral("u-1"), body);
        EXPECT_EQ(answer.status, 400);
        EXPECT_EQ(answer.json().at("error").at("status"), "INVALID_ARGUMENT");
    }
    EXPECT_EQ(patch(QStringLiteral("u-1"), "not json").json(),
              json::parse(R"({"error":"invalid_json"})"));
    EXPECT_EQ(get(QStringLiteral("u-1")).status, 404) << "a refused write left a document behind";
}

TEST_F(StandinLiveSync, BumpRaisesTheRevisionAsAnotherDeviceWould) {
    // The id is sent with an encoded slash and comes back decoded as "u/7". A bump of a missing
    // document creates it with revision 1 and default texts.
    const auto created = bump(QStringLiteral("u%2F7"), {});
    EXPECT_EQ(
        json::serialize(created.json().at("fields")),
        R"({"rev":{"integerValue":"1"},"client_id":{"stringValue":"standin"},"domain":{"stringValue":""}})");
    EXPECT_EQ(created.json().at("name"), json::value(kName.toStdString() + "u/7"));

    patch(QStringLiteral("u-1"),
          R"({"fields":{"rev":{"integerValue":"41"},"client_id":{"stringValue":"desk"},)"
          R"("domain":{"stringValue":"labs"}}})");
    // Two bumps take the revision from 41 to 43. The second names only client_id, so the domain
    // set by the first has to remain.
    bump(QStringLiteral("u-1"), R"({"domain":"medications"})");
    const auto bumped = bump(QStringLiteral("u-1"), R"({"client_id":"phone-2"})");

    EXPECT_EQ(bumped.status, 200);
    EXPECT_EQ(
        json::serialize(get(QStringLiteral("u-1")).json().at("fields")),
        R"({"rev":{"integerValue":"43"},"client_id":{"stringValue":"phone-2"},"domain":{"stringValue":"medications"}})");
    EXPECT_EQ(bump(QStringLiteral("u-1"), R"({"domain":5})").status, 400);
}

} // namespace
