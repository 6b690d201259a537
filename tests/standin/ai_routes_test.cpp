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
    void signIn() {
        authorization =
            "Bearer " + FakeDeployment::idToken("u-demo", "demo@zivazivu.test").toLatin1();
    }

    AssistantReply ask(const char* question, const char* lastTopic = "") {
        PersonRecords records(standin.store(), [] { return QDateTime::currentDateTimeUtc(); });
        AssistantRecord record(standin.store(), records, 101);
        return answerQuestion({QString::fromUtf8(question),
                               {},
                               QString::fromUtf8(lastTopic),
                               QStringLiteral("http://127.0.0.1:1")},
                              record);
    }
};

TEST_F(AiRoutesTest, AnswersOnlyACallerWithAToken) {
    for (const char* path :
         {"/ai/chat/quota", "/ai/memory", "/rag/chat/conversations/", "/journal/conversations"})
        EXPECT_EQ(call(standin.ai(), "GET", QString::fromLatin1(path)).status, 401) << path;
    EXPECT_EQ(
        call(standin.ai(), "POST", QStringLiteral("/ai/chat/stream"), R"({"message":"?"})").status,
        401);
}

TEST_F(AiRoutesTest, ServesTheSeededAssistantData) {
    signIn();
    const boost::json::value quota =
        call(standin.ai(), "GET", QStringLiteral("/ai/chat/quota")).json();
    EXPECT_EQ(quota, (boost::json::value{{"used", 42}, {"limit", 50}}));

    const boost::json::value conversations =
        call(standin.ai(), "GET", QStringLiteral("/rag/chat/conversations/?limit=50&offset=0"))
            .json();
    ASSERT_EQ(conversations.as_array().size(), 2u);
    const boost::json::object& first = conversations.as_array()[0].as_object();
    EXPECT_TRUE(first.at("id").is_string());
    EXPECT_TRUE(first.at("created_at").as_string().ends_with("Z"));
    EXPECT_FALSE(first.contains("last_topic"));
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
    const Case cases[] = {
        {"Ce medicamente iau?", "", "Levotiroxină 75 mcg, 1 comprimat", "medications"},
        {"What are my allergies?", "", "Ana Popescu's allergies: Penicilină", "allergies"},
        {"Și ce mai e nou?", "labs", "TSH 2.32 mUI/L (0.4–4); FT4 1.13 ng/dL (0.9–1.7)", "labs"},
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
    EXPECT_EQ(medications.citations[0].at("url"),
              "http://127.0.0.1:1/sources/leaflets/Levotiroxin%C4%83?page=2");
    const AssistantReply labs = ask("Ce analize am?");
    ASSERT_EQ(labs.citations.size(), 1u);
    EXPECT_EQ(labs.citations[0].at("title"), "Buletin de analize septembrie");
}

TEST_F(AiRoutesTest, StatementsBecomeTheProposalOfTheirKind) {
    struct Case {
        const char* statement;
        std::vector<const char*> kinds;
    };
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
        for (std::size_t i = 0; i < c.kinds.size(); ++i)
            EXPECT_EQ(reply.proposals[i].at("kind"), c.kinds[i]);
    }
    const AssistantReply pressure = ask("Tensiunea mea e 130/85");
    EXPECT_EQ(pressure.proposals[0].at("payload").at("bp_sys"), 130);
    const AssistantReply dose = ask("Am luat Sumatriptan acum");
    EXPECT_EQ(dose.proposals[1].at("payload").at("timing"), "later");
    EXPECT_EQ(dose.proposals[1].at("payload").at("condition_name"), "Migrenă");
    EXPECT_EQ(dose.proposals[0].at("payload").at("action"), "dose");
    const boost::json::array& options = dose.proposals[1].at("payload").at("options").as_array();
    EXPECT_EQ(options.size(), 4u) << "the usual answers and one of the server's own";
    EXPECT_EQ(options[3], "somnolență");
    const AssistantReply vague = ask("Ține minte asta");
    EXPECT_TRUE(vague.proposals[0].at("payload").as_object().contains("questions"));
    EXPECT_EQ(ask("Sunt alergică la ibuprofen").proposals[0].at("payload").at("substance"),
              "ibuprofen");
}

TEST_F(AiRoutesTest, APersonTakenOutOfTheAccountIsRefused) {
    signIn();
    const QString list = QStringLiteral("/rag/chat/conversations/?profile_id=102");
    ASSERT_EQ(call(standin.ai(), "GET", list).status, 200);
    EXPECT_EQ(call(standin.ai(), "POST", QStringLiteral("/_standin/ai/leave"),
                   R"({"email":"demo@zivazivu.test","person_id":102})")
                  .status,
              204);
    const auto refused = call(standin.ai(), "GET", list);
    EXPECT_EQ(refused.status, 403);
    EXPECT_EQ(refused.json().at("detail").at("code"), "profile_not_owned");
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
