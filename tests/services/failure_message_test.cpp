// What a person reads of a failed request: the catalogue's sentence for the
// failure's kind in the interface's language, never the transport's English.
#include "services/failure_message.h"

#include "core/network/dio_client.h"
#include "l10n/current_locale.h"
#include "models/read_failure.h"
#include "services/app_server_fixture.h"
#include "services/service_failure.h"
#include "support/http_failures.h"

#include <boost/json.hpp>

#include <gtest/gtest.h>

using namespace zivazivu;
using namespace zivazivu::testing;
using namespace Qt::StringLiterals;

namespace {

// Adds to the scripted server a way to hold a failure as a value, so that one failure can be put
// into words in several languages.
class FailureMessage : public AppServerTest {
protected:
    // The locale outlives a test, and the tests here end in English or German; Romanian is put
    // back for whatever runs next in the process.
    ~FailureMessage() override { CurrentLocale::set(QLocale(u"ro"_s)); }

    // The failure of one GET to the scripted server.
    std::exception_ptr failureOf(const char* path) {
        HttpRequest request;
        request.method = "GET";
        request.path = QString::fromLatin1(path);
        // Catches any type, because the kind of failure is what the callers examine. The returned
        // pointer keeps the exception alive after the handler ends.
        try {
            syncWait(DioClient::instance().send(std::move(request)));
        } catch (...) {
            return std::current_exception();
        }
        // Marks the test as failed but does not leave the function, so a null pointer goes back
        // and the caller has to check for it.
        ADD_FAILURE() << path << " succeeded";
        return {};
    }
};

TEST_F(FailureMessage, EachKindReadsInTheInterfacesLanguage) {
    using Kind = HttpFailure::Kind;
    // Exception pointers let one table hold unrelated types. A bad response is told apart by its
    // status: 403 is a refusal, 503 a server error, and 200 an answer that could not be read. Both
    // time-outs share a sentence, as do a lost connection and a bad certificate. A failure that
    // comes from no request keeps its own text in either language.
    const struct {
        const char* name;
        std::exception_ptr failure;
        const char* ro;
        const char* en;
    } cases[] = {
        {"connect time-out", httpFailure(Kind::ConnectTimeout, 0), "Serverul nu a răspuns la timp.",
         "The server didn't answer in time."},
        {"receive time-out", httpFailure(Kind::ReceiveTimeout, 0), "Serverul nu a răspuns la timp.",
         "The server didn't answer in time."},
        {"the older clients' limit",
         std::make_exception_ptr(TimeLimitFailure(std::chrono::seconds(12))),
         "Serverul nu a răspuns la timp.", "The server didn't answer in time."},
        {"no connection", httpFailure(Kind::ConnectionError, 0), "Nu există conexiune la server.",
         "No connection to the server."},
        {"a bad certificate", httpFailure(Kind::BadCertificate, 0),
         "Nu există conexiune la server.", "No connection to the server."},
        {"refused", httpFailure(Kind::BadResponse, 403), "Serverul a refuzat cererea (codul 403).",
         "The server refused the request (code 403)."},
        {"an older client's refusal",
         std::make_exception_ptr(ServiceFailure(u"Eroare "_s, 404, nullptr)),
         "Serverul a refuzat cererea (codul 404).", "The server refused the request (code 404)."},
        {"server error", httpFailure(Kind::BadResponse, 503), "Eroare la server (codul 503).",
         "Server error (code 503)."},
        {"an unreadable answer", httpFailure(Kind::BadResponse, 200),
         "Răspunsul serverului nu a putut fi citit.", "The server's answer couldn't be read."},
        {"a model that does not read", std::make_exception_ptr(TypeFailure("id is not a number")),
         "Răspunsul serverului nu a putut fi citit.", "The server's answer couldn't be read."},
        {"cancelled", httpFailure(Kind::Cancel, 0), "Cererea a fost întreruptă.",
         "The request was interrupted."},
        {"no request's failure", std::make_exception_ptr(std::runtime_error("disk full")),
         "disk full", "disk full"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Set right before each reading, because the sentence is chosen when it is asked for: the
        // same exception gives both texts.
        CurrentLocale::set(QLocale(u"ro"_s));
        EXPECT_EQ(failureMessage(c.failure), QString::fromUtf8(c.ro));
        CurrentLocale::set(QLocale(u"en"_s));
        EXPECT_EQ(failureMessage(c.failure), QString::fromUtf8(c.en));
    }
}

// The server's 422 "too_long" answer, read alike from either client, says
// the limit as the language writes numbers; any other shape of it is a
// refusal like any other.
TEST_F(FailureMessage, ATextRefusedAsTooLongSaysItsLimit) {
    // Builds a failure that carries a parsed body, which is where the limit and the field are
    // looked for.
    const auto answered = [](int status, const char* body) {
        HttpResponse response;
        response.status = status;
        response.body = boost::json::parse(body);
        return std::make_exception_ptr(
            HttpFailure(HttpFailure::Kind::BadResponse, u"failed"_s, response));
    };
    // The sentence for an ordinary 422, expected wherever the body does not hold a usable limit.
    const char* refused = "Serverul a refuzat cererea (codul 422).";
    // A null field marks a row that must not count as a length refusal; otherwise it is the field
    // name expected. A null English text skips that check. The limit must be a positive number of
    // sensible size: 3.0 is taken as 3, while 0, -5, the text "200" and 1e300 are turned down. The
    // detail and the status must match as well, so "invalid" or a 400 reads as a plain refusal.
    const struct {
        const char* name;
        std::exception_ptr failure;
        const char* field;
        int limit;
        const char* ro;
        const char* en;
    } cases[] = {
        {"a name", answered(422, R"({"detail":"too_long","field":"name","max_length":200})"),
         "name", 200, "Textul e prea lung: încap cel mult 200 de caractere.",
         "This text is too long: at most 200 characters."},
        {"a note of the older clients",
         std::make_exception_ptr(ServiceFailure(
             u"Eroare "_s, 422,
             boost::json::parse(R"({"detail":"too_long","field":"notes","max_length":2000})"))),
         "notes", 2000, "Textul e prea lung: încap cel mult 2.000 de caractere.",
         "This text is too long: at most 2,000 characters."},
        {"one character, no field named", answered(422, R"({"detail":"too_long","max_length":1})"),
         "", 1, "Textul e prea lung: încape cel mult 1 caracter.",
         "This text is too long: at most 1 character."},
        {"a limit written as a real", answered(422, R"({"detail":"too_long","max_length":3.0})"),
         "", 3, "Textul e prea lung: încap cel mult 3 caractere.",
         "This text is too long: at most 3 characters."},
        {"no limit", answered(422, R"({"detail":"too_long","field":"name"})"), nullptr, 0, refused,
         nullptr},
        {"a limit of none", answered(422, R"({"detail":"too_long","max_length":0})"), nullptr, 0,
         refused, nullptr},
        {"a negative limit", answered(422, R"({"detail":"too_long","max_length":-5})"), nullptr, 0,
         refused, nullptr},
        {"a limit in words", answered(422, R"({"detail":"too_long","max_length":"200"})"), nullptr,
         0, refused, nullptr},
        {"a limit past any text", answered(422, R"({"detail":"too_long","max_length":1e300})"),
         nullptr, 0, refused, nullptr},
        {"another detail", answered(422, R"({"detail":"invalid","max_length":200})"), nullptr, 0,
         refused, nullptr},
        {"another status", answered(400, R"({"detail":"too_long","max_length":200})"), nullptr, 0,
         "Serverul a refuzat cererea (codul 400).", nullptr},
        {"no body", httpFailure(HttpFailure::Kind::BadResponse, 422), nullptr, 0, refused, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<LengthRefusal> refusal = lengthRefusalOf(c.failure);
        // Fatal, so that the comparison below never builds a string from a null field.
        ASSERT_EQ(refusal.has_value(), c.field != nullptr);
        if (refusal) {
            EXPECT_EQ(refusal->field, QString::fromLatin1(c.field));
            EXPECT_EQ(refusal->maxLength, c.limit);
        }
        // Romanian has three forms here, "1 caracter", "3 caractere" and "200 de caractere", and
        // groups thousands with a point: 2.000 where English writes 2,000.
        CurrentLocale::set(QLocale(u"ro"_s));
        EXPECT_EQ(failureMessage(c.failure), QString::fromUtf8(c.ro));
        // A form gets the length sentence and its field when there is a length refusal. For other
        // failures it gets the sentence passed in, not the one failureMessage gives, and no field.
        const SaveFailure said = saveFailure(c.failure, u"Nu s-a salvat."_s);
        EXPECT_EQ(said.field, refusal ? refusal->field : QString());
        EXPECT_EQ(said.text, refusal ? QString::fromUtf8(c.ro) : u"Nu s-a salvat."_s);
        if (c.en) {
            CurrentLocale::set(QLocale(u"en"_s));
            EXPECT_EQ(failureMessage(c.failure), QString::fromUtf8(c.en));
        }
    }
}

TEST_F(FailureMessage, TheClientsFailuresReadAsTheirKindNotAsTheirEnglishText) {
    CurrentLocale::set(QLocale(u"ro"_s));
    // The English details must not show up in the messages. The third path answers 200 with broken
    // JSON, so the failure comes from reading the body and not from the status.
    server.setReply("GET", u"/down"_s, jsonReply(500, R"({"detail":"boom"})"));
    server.setReply("GET", u"/mine"_s, jsonReply(403, R"({"detail":"not yours"})"));
    server.setReply("GET", u"/garbled"_s, jsonReply(200, "{not json"));
    const std::exception_ptr down = failureOf("/down");
    const std::exception_ptr mine = failureOf("/mine");
    const std::exception_ptr garbledFailure = failureOf("/garbled");
    // A null pointer means that a request went through, which leaves nothing to put into words.
    ASSERT_TRUE(down && mine && garbledFailure);
    EXPECT_EQ(failureMessage(down), u"Eroare la server (codul 500)."_s);
    EXPECT_EQ(failureMessage(mine), u"Serverul a refuzat cererea (codul 403)."_s);
    EXPECT_EQ(failureMessage(garbledFailure), u"Răspunsul serverului nu a putut fi citit."_s);

    // Declared outside the block below because the address has to outlive the server it belongs
    // to.
    QUrl closed;
    {
        // The server takes an address and is destroyed at the end of the block. What remains is a
        // well-formed address with nobody listening, so the connection itself fails.
        FakeHttpServer gone;
        closed = gone.baseUrl();
    }
    DeploymentSettings settings = DeploymentSettings::instance();
    settings.appServer = closed;
    DeploymentSettings::setInstance(settings);
    // Comes after the settings are replaced, so that the next use of the client starts from the
    // closed address and not from the running server's.
    DioClient::reset();
    // A third language, used for a failure that comes from a real attempt to connect and not from
    // a hand-made exception.
    CurrentLocale::set(QLocale(u"de"_s));
    const std::exception_ptr unreachable = failureOf("/anything");
    ASSERT_TRUE(unreachable);
    EXPECT_EQ(failureMessage(unreachable), u"Keine Verbindung zum Server."_s);
}

} // namespace
