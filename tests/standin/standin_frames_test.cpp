#include "standin_fixture.h"

#include "http/reply_player.h"
#include "standin/event_stream.h"
#include "standin/json_io.h"

#include <QNetworkReply>
#include <QSignalSpy>

using namespace std::chrono_literals;
using namespace zivazivu::standin;
using zivazivu::testing::StandinTest;
namespace json = boost::json;

namespace {

// Adds its routes after the base constructor has started the servers. Two handlers echo their path
// parameters, so a test can see how they were decoded, and two throw, to show how exceptions
// become answers.
class StandinRouting : public StandinTest {
protected:
    StandinRouting() {
        Router& router = standin.app().router();
        router.add(
            "GET", QStringLiteral("/widgets/{id}/activate"),
            [](zivazivu::http::Exchange& exchange, const PathParams& params) {
                respondJson(exchange, 200, {{"id", toJson(params.value(QStringLiteral("id")))}});
            });
        router.add("GET", QStringLiteral("/files/{dir}/{name}"),
                   [](zivazivu::http::Exchange& exchange, const PathParams& params) {
                       respondJson(exchange, 200,
                                   {{"dir", toJson(params.value(QStringLiteral("dir")))},
                                    {"name", toJson(params.value(QStringLiteral("name")))}});
                   });
        // An HttpError carries its own status and body, and both reach the client unchanged.
        router.add("GET", QStringLiteral("/boom"),
                   [](zivazivu::http::Exchange&, const PathParams&) {
                       throw HttpError(409, {{"error", "conflict"}});
                   });
        // Any other standard exception must end as a plain 500; the text "broken" must not show in
        // the answer.
        router.add("GET", QStringLiteral("/crash"),
                   [](zivazivu::http::Exchange&, const PathParams&) {
                       throw std::runtime_error("broken");
                   });
    }
};

// The path is split at its slashes before the segments are decoded. "/widgets/a%2Fb/activate"
// therefore has three segments and gives the id "a/b", where decoding first would give four
// segments and a 404. An empty segment does not fill a parameter, and a path that is too short or
// too long does not match. A known path with the wrong method gives 405 rather than 404.
TEST_F(StandinRouting, MatchesPatternsSegmentBySegment) {
    struct Case {
        QByteArray method;
        QString path;
        int status;
        const char* body;
    };
    const Case cases[] = {
        {"GET", QStringLiteral("/widgets/p-1/activate"), 200, R"({"id":"p-1"})"},
        {"GET", QStringLiteral("/widgets/a%2Fb/activate"), 200, R"({"id":"a/b"})"},
        {"GET", QStringLiteral("/widgets/%C8%98tefan%20I/activate"), 200, R"({"id":"Ștefan I"})"},
        {"GET", QStringLiteral("/files/x%2Fy/z.txt"), 200, R"({"dir":"x/y","name":"z.txt"})"},
        {"GET", QStringLiteral("/widgets//activate"), 404, R"({"error":"not_found"})"},
        {"GET", QStringLiteral("/widgets/p-1"), 404, R"({"error":"not_found"})"},
        {"GET", QStringLiteral("/widgets/p-1/activate/more"), 404, R"({"error":"not_found"})"},
        {"POST", QStringLiteral("/widgets/p-1/activate"), 405, R"({"error":"method_not_allowed"})"},
        {"GET", QStringLiteral("/boom"), 409, R"({"error":"conflict"})"},
        {"GET", QStringLiteral("/crash"), 500, R"({"error":"internal"})"},
        {"GET", QStringLiteral("/nowhere"), 404, R"({"error":"not_found"})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.method.toStdString() + ' ' + c.path.toStdString());
        const auto answer = call(standin.app(), c.method, c.path);
        EXPECT_EQ(answer.status, c.status);
        EXPECT_EQ(answer.body, c.body);
        EXPECT_EQ(answer.header("Content-Type"), "application/json");
    }
    // A 405 also has to tell the client which methods the path does take.
    EXPECT_EQ(call(standin.app(), "POST", QStringLiteral("/widgets/p-1/activate")).header("Allow"),
              "GET");
}

TEST_F(StandinTest, EveryServerAnswersItsHealthCheck) {
    for (Frame* frame : {&standin.app(), &standin.ai(), &standin.platform(), &standin.documents(),
                         &standin.site(), &standin.google()}) {
        SCOPED_TRACE(frame->name().toStdString());
        // The settings ask for free ports, so a port still at 0 would mean that the real one was
        // never read back after binding.
        EXPECT_NE(frame->port(), 0);
        const auto answer = call(*frame, "GET", QStringLiteral("/_standin/health"));
        EXPECT_EQ(answer.status, 200);
        EXPECT_EQ(answer.body, R"({"status":"ok","server":")" + frame->name() + R"("})");
    }
    // The ready line must carry the ports actually bound, in this fixed order.
    EXPECT_EQ(standin.readyLine(),
              QStringLiteral("zivazivu-standin ready app=%1 ai=%2 platform=%3 documents=%4 site=%5 "
                             "google=%6")
                  .arg(standin.app().port())
                  .arg(standin.ai().port())
                  .arg(standin.platform().port())
                  .arg(standin.documents().port())
                  .arg(standin.site().port())
                  .arg(standin.google().port())
                  .toUtf8());
}

// Four requests go out, but the app server lists two: the health check is not recorded, and the
// last one went to the ai server, which keeps its own list.
TEST_F(StandinTest, RecordsWhatClientsSentUntilCleared) {
    call(standin.app(), "POST", QStringLiteral("/v1/things?b=2&a=%C3%A9"),
         R"({"z":1,"a":[true,null]})");
    call(standin.app(), "PUT", QStringLiteral("/v1/notes/n%2F1"), "plain words");
    call(standin.app(), "GET", QStringLiteral("/_standin/health"));
    call(standin.ai(), "GET", QStringLiteral("/elsewhere"));

    // Kept in a variable because the references below point into it.
    const json::value listed =
        call(standin.app(), "GET", QStringLiteral("/_standin/requests")).json();
    const json::array& requests = listed.at("requests").as_array();
    // Asserted, not just expected, since the lines below index into the array.
    ASSERT_EQ(requests.size(), 2u) << json::serialize(listed);
    const json::object& post = requests[0].as_object();
    EXPECT_EQ(post.at("method"), "POST");
    EXPECT_EQ(post.at("path"), "/v1/things");
    // The query is a list of pairs, not an object, so the order sent is kept: b before a, with
    // %C3%A9 decoded to é.
    EXPECT_EQ(json::serialize(post.at("query")), R"([["b","2"],["a","é"]])");
    EXPECT_EQ(json::serialize(post.at("body")), R"({"z":1,"a":[true,null]})");
    EXPECT_FALSE(post.contains("body_text"));
    // The path is decoded while the target stays as sent, so "n%2F1" can still be told from "n/1".
    // A body that is not JSON leaves body null and appears as text in body_text.
    const json::object& put = requests[1].as_object();
    EXPECT_EQ(put.at("path"), "/v1/notes/n/1");
    EXPECT_EQ(put.at("target"), "/v1/notes/n%2F1");
    EXPECT_TRUE(put.at("body").is_null());
    EXPECT_EQ(put.at("body_text"), "plain words");
    // Each recorded header is an array of name and value, and the name is compared here with its
    // exact case.
    const auto hasContentType = [](const json::value& header) {
        return header.as_array().at(0) == "Content-Type" &&
               header.as_array().at(1) == "application/json";
    };
    EXPECT_TRUE(std::any_of(post.at("headers").as_array().begin(),
                            post.at("headers").as_array().end(), hasContentType));

    // Neither the DELETE nor the listing after it is recorded, so the list comes back empty.
    // Clearing touches one server only: the ai server still holds its request.
    EXPECT_EQ(call(standin.app(), "DELETE", QStringLiteral("/_standin/requests")).status, 204);
    EXPECT_EQ(call(standin.app(), "GET", QStringLiteral("/_standin/requests")).body,
              R"({"requests":[]})");
    EXPECT_EQ(standin.ai().recordedRequests().size(), 1u);
}

// The token call's query and password must stay out of the log, and so must the codes that end the
// two app paths, which are replaced by "…". Health checks are logged although they are not
// recorded.
TEST_F(StandinTest, LogsOneLinePerRequestWithoutQueryBodyOrACodeInThePath) {
    call(standin.platform(), "POST", QStringLiteral("/oauth/token?code=secret-code"),
         R"({"password":"p"})");
    call(standin.documents(), "GET", QStringLiteral("/_standin/health"));
    call(standin.app(), "GET", QStringLiteral("/auth/device-login/K7QM2ZXP?k=poll-key"));
    call(standin.app(), "GET", QStringLiteral("/profiles/invites/ZK4-81Q"));

    ASSERT_EQ(logLines.size(), 4);
    EXPECT_EQ(logLines.mid(0, 3), QByteArrayList({"platform POST /oauth/token 400",
                                                  "documents GET /_standin/health 200",
                                                  "app GET /auth/device-login/… 404"}));
    // Only the start is compared, which leaves the status of this route open.
    EXPECT_TRUE(logLines[3].startsWith("app GET /profiles/invites/… "))
        << logLines[3].toStdString();
}

// The fields come out as event, id, then data, and a blank line ends the event. Data with a line
// break needs one data line per line: "a\nb" becomes "data: a" and "data: b". An event without
// data still gets an empty data line.
TEST(StandinEventStream, EncodesEventsLineByLine) {
    struct Case {
        ServerSentEvent event;
        QByteArray encoded;
    };
    const Case cases[] = {
        {{.data = "hello"}, "data: hello\n\n"},
        {{.event = "delta", .data = "a\nb", .id = "7"},
         "event: delta\nid: 7\ndata: a\ndata: b\n\n"},
        {{.event = "done"}, "event: done\ndata: \n\n"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(encodeEvent(c.event), c.encoded);
}

// Uses its own client because call() returns only once the answer is complete, which would hide
// whether the events came in pieces.
TEST_F(StandinTest, TheAiServerStreamsEventsAsTheyAreWritten) {
    const std::vector<ServerSentEvent> events{
        {.data = "one"}, {.data = "two"}, {.event = "done", .data = "{}"}};
    // The handler refers to the local events, which is sound because the test waits for the answer
    // before it returns.
    standin.ai().router().add("GET", QStringLiteral("/stream"),
                              [&events](zivazivu::http::Exchange& exchange, const PathParams&) {
                                  zivazivu::http::play(exchange, eventStreamReply(events, 120ms));
                              });
    QNetworkAccessManager client;
    QNetworkRequest request(QUrl(standin.ai().baseUrl().toString() + QStringLiteral("/stream")));
    request.setTransferTimeout(5000);
    QNetworkReply* reply = client.get(request);
    QByteArray received;
    int piecesBeforeFinished = 0;
    QObject::connect(reply, &QNetworkReply::readyRead, reply, [&] {
        received += reply->readAll();
        ++piecesBeforeFinished;
    });
    // The spy is set up before the event loop runs, so the finish cannot be missed; wait() then
    // runs the loop in which the pieces arrive.
    QSignalSpy finished(reply, &QNetworkReply::finished);

    ASSERT_TRUE(finished.wait(5000));
    received += reply->readAll();
    EXPECT_EQ(reply->error(), QNetworkReply::NoError);
    EXPECT_EQ(reply->rawHeader("Content-Type"), "text/event-stream");
    EXPECT_EQ(received, "data: one\n\ndata: two\n\nevent: done\ndata: {}\n\n");
    // Three events 120 ms apart may still be merged on the way, so two pieces are enough; an
    // answer held back until its end would tend to arrive as one.
    EXPECT_GE(piecesBeforeFinished, 2);
    reply->deleteLater();
}

} // namespace
