#include "standin_fixture.h"

#include "standin/assistant_rules.h"
#include "support/fake_deployment.h"

#include <gtest/gtest.h>

using namespace zivazivu;
using namespace zivazivu::standin;
using zivazivu::testing::FakeDeployment;
using zivazivu::testing::StandinTest;

namespace {

class AiRoutesTest : public StandinTest {
protected:
    // Calls made after this carry the token. gtest builds a new fixture object for each test, so a
    // test that needs the account signs in itself, and one that skips this is a caller without a
    // token.
    void signIn() {
        authorization =
            "Bearer " + FakeDeployment::idToken("u-demo", "demo@zivazivu.test").toLatin1();
    }

    // The events of one streamed answer: its text and its proposals.
    struct Streamed {
        QString text;
        boost::json::array proposals;
    };
    // The question is put into the JSON body as it stands, without escaping, so it must not hold a
    // quote or a backslash. The status is not checked: an answer without events gives an empty
    // Streamed, and the caller's own expectations then fail.
    Streamed stream(const char* question) {
        Streamed streamed;
        const zivazivu::testing::Answer answer =
            call(standin.ai(), "POST", QStringLiteral("/ai/chat/stream"),
                 QByteArray(R"({"message":")") + question + "\"}");
        // The name of an event comes on a line before its data, so it is remembered from one line
        // to the next. Blank lines and the data of other events match no branch and are skipped.
        QByteArray event;
        for (const QByteArray& line : answer.body.split('\n')) {
            // "event: " is seven characters long and "data: " is six, hence mid(7) here and mid(6)
            // below.
            if (line.startsWith("event: "))
                event = line.mid(7);
            else if (line.startsWith("data: ") && event == "delta")
                streamed.text += QString::fromStdString(std::string(
                    boost::json::parse(line.mid(6).toStdString()).at("text").as_string()));
            else if (line.startsWith("data: ") && event == "proposal")
                streamed.proposals.push_back(boost::json::parse(line.mid(6).toStdString()));
        }
        return streamed;
    }

    // Asks the rules directly, for person 101 and without HTTP. lastTopic plays the part of the
    // topic of the previous answer in a conversation; left empty, the question stands alone.
    AssistantReply ask(const char* question, const char* lastTopic = "") {
        PersonRecords records(standin.store(), [] { return QDateTime::currentDateTimeUtc(); });
        AssistantRecord record(standin.store(), records, 101);
        // The address is the base that citation links are built on, as the leaflet link checked
        // below shows. The language is fixed to ro, yet an English question still gets an English
        // answer.
        return answerQuestion({QString::fromUtf8(question),
                               {},
                               QString::fromUtf8(lastTopic),
                               QStringLiteral("http://127.0.0.1:1"),
                               QStringLiteral("ro")},
                              record);
    }
};

TEST_F(AiRoutesTest, AnswersOnlyACallerWithAToken) {
    for (const char* path :
         {"/ai/chat/quota", "/ai/memory", "/rag/chat/conversations/", "/journal/conversations"})
        EXPECT_EQ(call(standin.ai(), "GET", QString::fromLatin1(path)).status, 401) << path;
    // The body is well formed, so the 401 comes from the missing token and not from the message.
    EXPECT_EQ(
        call(standin.ai(), "POST", QStringLiteral("/ai/chat/stream"), R"({"message":"?"})").status,
        401);
}

TEST_F(AiRoutesTest, ServesTheSeededAssistantData) {
    signIn();
    const boost::json::value quota =
        call(standin.ai(), "GET", QStringLiteral("/ai/chat/quota")).json();
    // The whole object is compared, so a further field in the answer would fail here too.
    EXPECT_EQ(quota, (boost::json::value{{"used", 42}, {"limit", 50}}));

    const boost::json::value conversations =
        call(standin.ai(), "GET", QStringLiteral("/rag/chat/conversations/?limit=50&offset=0"))
            .json();
    ASSERT_EQ(conversations.as_array().size(), 2u);
    // A reference into conversations, which therefore has to stay alive until the history path has
    // been built from the id.
    const boost::json::object& first = conversations.as_array()[0].as_object();
    EXPECT_TRUE(first.at("id").is_string());
    EXPECT_TRUE(first.at("created_at").as_string().ends_with("Z"));
    // The topic that a follow-up question leans on is not shown to clients.
    EXPECT_FALSE(first.contains("last_topic"));
    // Person 103 belongs to the account but has no conversations, which is an empty list and not
    // an error. Person 201 is outside the account and is refused with 403.
    EXPECT_EQ(call(standin.ai(), "GET", QStringLiteral("/rag/chat/conversations/?profile_id=103"))
                  .json()
                  .as_array()
                  .size(),
              0u);
    EXPECT_EQ(
        call(standin.ai(), "GET", QStringLiteral("/rag/chat/conversations/?profile_id=201")).status,
        403);

    const QString history = QStringLiteral("/rag/chat/conversations/") +
                            QString::fromUtf8(first.at("id").as_string().c_str()) +
                            QStringLiteral("/messages?limit=100&offset=0");
    EXPECT_EQ(call(standin.ai(), "GET", history).json().at("items").as_array().size(), 2u);

    const boost::json::array facts =
        call(standin.ai(), "GET", QStringLiteral("/ai/memory")).json().as_array();
    ASSERT_EQ(facts.size(), 2u);
    EXPECT_EQ(facts[0].at("kind"), "allergy");
    EXPECT_EQ(call(standin.ai(), "GET", QStringLiteral("/journal/conversations"))
                  .json()
                  .as_array()
                  .size(),
              1u);
    // The control route accepts only fault names it knows, so a misspelt one fails loudly instead
    // of leaving a test without its fault.
    EXPECT_EQ(
        call(standin.ai(), "POST", QStringLiteral("/_standin/ai/fault"), R"({"fault":"late"})")
            .status,
        422);
}

TEST_F(AiRoutesTest, TheRulesAnswerFromTheRecordInTheQuestionsLanguage) {
    struct Case {
        const char* question;
        const char* lastTopic;
        const char* says;
        const char* topic;
    };
    // The third question names no topic and is answered about labs only because lastTopic says so.
    // The fourth names none and has no last topic, so it gets the general offer of help and an
    // empty topic, as the two greetings do, each in its own language.
    const Case cases[] = {
        {"Ce medicamente iau?", "", "Levotiroxină 75 mcg, 1 comprimat", "medications"},
        {"What are my allergies?", "", "Ana Popescu's allergies: Penicilină", "allergies"},
        {"Și ce mai e nou?", "labs", "TSH 2,32 mUI/L (0,4–4); FT4 1,13 ng/dL (0,9–1,7)", "labs"},
        {"Și la Ioana?", "", "Pot răspunde despre medicamente", ""},
        {"Care a fost ultima tensiune?", "", "tensiune 116/76", "vitals"},
        {"Bună ziua", "", "Pot răspunde despre medicamente", ""},
        {"Hello there", "", "I can answer about medications", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.question);
        const AssistantReply reply = ask(c.question, c.lastTopic);
        EXPECT_TRUE(reply.text.contains(QString::fromUtf8(c.says))) << reply.text.toStdString();
        EXPECT_EQ(reply.topic, QString::fromUtf8(c.topic));
    }
    // A leaflet for each of Ana's four current medicines.
    const AssistantReply medications = ask("Ce medicamente iau?");
    ASSERT_EQ(medications.citations.size(), 4u);
    // The scanned box has neither dose nor frequency, and its name holds its
    // strength.
    EXPECT_TRUE(medications.text.endsWith(u"; Paracetamol 500 mg."))
        << medications.text.toStdString();
    // The medicine's name is percent-encoded as UTF-8 in the link: ă becomes the two bytes C4 83.
    EXPECT_EQ(medications.citations[0].at("url"),
              "http://127.0.0.1:1/sources/leaflets/Levotiroxin%C4%83?page=2");
    const AssistantReply labs = ask("Ce analize am?");
    ASSERT_EQ(labs.citations.size(), 1u);
    EXPECT_EQ(labs.citations[0].at("title"), "Buletin de analize septembrie");
}

// A real server answers in the language the account chose: the demo's own
// conversations are titled in it, and an answer writes its days and numbers
// as that language does, while a proposal's payload stays machine-readable.
// The seed's September panel lies on 2 January 2025 from the tests' day.
// The seeded conversation about it, written once, reads the same way.
TEST_F(AiRoutesTest, TheAccountsLanguageTitlesTheConversationsAndWritesDaysAndNumbers) {
    signIn();
    struct Case {
        const char* lang;
        const char* title;
        const char* lab;
        const char* day;
        const char* temperature;
    };
    // The same Romanian questions are asked in every round, so what changes comes from the
    // account's preference. German, French and Romanian write a decimal comma, English a point,
    // and Arabic its own digits and separator. For Arabic only the month's name is looked for.
    const Case cases[] = {
        {"ro", "Analizele din septembrie", "TSH 2,32 mUI/L (0,4–4)", "2 ianuarie 2025", "37,5"},
        {"de", "Laborwerte vom September", "TSH 2,32 mUI/L (0,4–4)", "2. Januar 2025", "37,5"},
        {"en", "September lab results", "TSH 2.32 mUI/L (0.4–4)", "January 2, 2025", "37.5"},
        {"fr", "Les analyses de septembre", "TSH 2,32 mUI/L (0,4–4)", "2 janvier 2025", "37,5"},
        {"ar", "تحاليل سبتمبر", "TSH ٢٫٣٢ mUI/L (٠٫٤–٤)", "يناير", "٣٧٫٥"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lang);
        ASSERT_EQ(call(standin.app(), "PATCH", QStringLiteral("/preferences/user"),
                       QByteArray(R"({"preferred_language":")") + c.lang + "\"}")
                      .status,
                  200);
        // Copied out of the temporary answer, so it is still valid when its last_message is read
        // below. The second place in the list has to stay with this conversation even after
        // earlier rounds have streamed questions.
        const boost::json::object september =
            call(standin.ai(), "GET", QStringLiteral("/rag/chat/conversations/"))
                .json()
                .as_array()[1]
                .as_object();
        EXPECT_EQ(september.at("id"), "c-101-2");
        EXPECT_EQ(september.at("title"), c.title);
        // The titles in the other languages stay on the server; a client gets just the chosen one.
        // The same goes for text_forms below.
        EXPECT_FALSE(september.contains("title_by_lang"));
        // Its answer, written once in the seed, reads in the language too.
        const boost::json::value seeded =
            call(standin.ai(), "GET", QStringLiteral("/rag/chat/conversations/c-101-2/messages"))
                .json()
                .at("items")
                .at(1);
        // The list's preview and the message itself are two copies of one answer, and both have to
        // be in the language.
        for (const boost::json::value* text : {&september.at("last_message"), &seeded.at("text")}) {
            const QString written = QString::fromStdString(std::string(text->as_string()));
            EXPECT_TRUE(written.contains(QString::fromUtf8(c.lab))) << written.toStdString();
            EXPECT_TRUE(written.contains(QString::fromUtf8(c.day))) << written.toStdString();
        }
        EXPECT_FALSE(seeded.as_object().contains("text_forms"));
        // The seeded quota leaves 50 - 42 = 8, fewer than the ten questions that five rounds of
        // two send, so it is reset in each round.
        ASSERT_EQ(call(standin.ai(), "POST", QStringLiteral("/_standin/ai/quota/reset")).status,
                  204);

        const QString labs = stream("Ce analize am?").text;
        EXPECT_TRUE(labs.contains(QString::fromUtf8(c.lab))) << labs.toStdString();
        EXPECT_TRUE(labs.contains(QString::fromUtf8(c.day))) << labs.toStdString();
        // The day as the store writes it must not slip into the text beside the written one.
        EXPECT_FALSE(labs.contains(u"2025-01-02")) << labs.toStdString();

        const Streamed measured = stream("Temperatura mea e 37.5");
        ASSERT_EQ(measured.proposals.size(), 1u);
        const boost::json::object& proposal = measured.proposals[0].as_object();
        EXPECT_TRUE(QString::fromStdString(std::string(proposal.at("title").as_string()))
                        .endsWith(QString::fromUtf8(c.temperature)))
            << boost::json::serialize(proposal);
        // The title reads 37,5 in German, but the payload keeps the number 37.5, which a client
        // can store without parsing a language's decimal sign.
        EXPECT_EQ(proposal.at("payload").at("temperature"), 37.5);
    }
}

TEST_F(AiRoutesTest, StatementsBecomeTheProposalOfTheirKind) {
    struct Case {
        const char* statement;
        std::vector<const char*> kinds;
    };
    // The order of the kinds counts, since proposals are compared by position. A dose just taken
    // gives two: the medication itself, then a question for later about the symptom it was taken
    // for.
    const Case cases[] = {
        {"Tensiunea mea e 130/85", {"measurement"}},
        {"My pulse is 72", {"measurement"}},
        {"Am luat Sumatriptan acum", {"medication", "symptom_update"}},
        {"Ține minte că beau cafea la 8 dimineața", {"memory_fact"}},
        {"Sunt alergică la ibuprofen", {"allergy"}},
        {"Mâine am o programare la dentist", {"calendar_event"}},
        {"M-am vaccinat azi antigripal", {"immunization"}},
        {"Mă doare capul de azi-dimineață", {"symptom_update"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.statement);
        const AssistantReply reply = ask(c.statement);
        ASSERT_EQ(reply.proposals.size(), c.kinds.size());
        // The sizes were asserted equal above, so the index is within both lists.
        for (std::size_t i = 0; i < c.kinds.size(); ++i)
            EXPECT_EQ(reply.proposals[i].at("kind"), c.kinds[i]);
    }
    const AssistantReply pressure = ask("Tensiunea mea e 130/85");
    EXPECT_EQ(pressure.proposals[0].at("payload").at("bp_sys"), 130);
    const AssistantReply dose = ask("Am luat Sumatriptan acum");
    // The follow-up of a dose is asked later, and its condition comes from the record, as the
    // statement names only the medicine.
    EXPECT_EQ(dose.proposals[1].at("payload").at("timing"), "later");
    EXPECT_EQ(dose.proposals[1].at("payload").at("condition_name"), "Migrenă");
    EXPECT_EQ(dose.proposals[0].at("payload").at("action"), "dose");
    const boost::json::array& options = dose.proposals[1].at("payload").at("options").as_array();
    EXPECT_EQ(options.size(), 4u) << "the usual answers and one of the server's own";
    EXPECT_EQ(options[3], "somnolență");
    // A request to remember that says nothing to remember still gives a proposal, one that carries
    // questions in place of the missing fact.
    const AssistantReply vague = ask("Ține minte asta");
    EXPECT_TRUE(vague.proposals[0].at("payload").as_object().contains("questions"));
    EXPECT_EQ(ask("Sunt alergică la ibuprofen").proposals[0].at("payload").at("substance"),
              "ibuprofen");
}

TEST_F(AiRoutesTest, APersonTakenOutOfTheAccountIsRefused) {
    signIn();
    const QString list = QStringLiteral("/rag/chat/conversations/?profile_id=102");
    // Shows that the person was readable before, so the 403 below can only come from leaving.
    ASSERT_EQ(call(standin.ai(), "GET", list).status, 200);
    EXPECT_EQ(call(standin.ai(), "POST", QStringLiteral("/_standin/ai/leave"),
                   R"({"email":"demo@zivazivu.test","person_id":102})")
                  .status,
              204);
    const auto refused = call(standin.ai(), "GET", list);
    EXPECT_EQ(refused.status, 403);
    EXPECT_EQ(refused.json().at("detail").at("code"), "profile_not_owned");
    // Leaving twice is 404, as the person is no longer there to take out, while an address that
    // has no account is 422.
    EXPECT_EQ(call(standin.ai(), "POST", QStringLiteral("/_standin/ai/leave"),
                   R"({"email":"demo@zivazivu.test","person_id":102})")
                  .status,
              404)
        << "already out";
    EXPECT_EQ(call(standin.ai(), "POST", QStringLiteral("/_standin/ai/leave"),
                   R"({"email":"nobody@zivazivu.test","person_id":101})")
                  .status,
              422);
}

} // namespace
