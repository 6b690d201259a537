#include "standin_fixture.h"

#include "standin/romanian_counts.h"
#include "standin/transcribe_route.h"
#include "support/fake_deployment.h"

#include <QtEndian>

#include <gtest/gtest.h>

using namespace zivazivu;
using zivazivu::standin::romanianCount;
using zivazivu::testing::Answer;
using zivazivu::testing::FakeDeployment;
using zivazivu::testing::StandinTest;

namespace {

using boost::json::array;
using boost::json::object;
using boost::json::value;

class HomeAiRoutesTest : public StandinTest {
protected:
    // Runs before each test body, so its requests start with this user's token and profile 101.
    HomeAiRoutesTest() {
        authorization =
            "Bearer " + FakeDeployment::idToken("u-demo", "demo@zivazivu.test").toLatin1();
        profile = "101";
    }

    // Asks the server anew on each call, so a call after a POST sees what the POST changed. The
    // card's data is returned as a copy that outlives the parsed answer. An unknown id records a
    // failure and gives an empty object, on which the caller's next at() throws.
    object card(const char* id) {
        const value cards = call(standin.app(), "GET", QStringLiteral("/home/ai")).json();
        for (const value& entry : cards.as_array()) {
            if (entry.at("id") == id)
                return entry.at("data").as_object();
        }
        ADD_FAILURE() << "no card " << id;
        return {};
    }

    // Every layout is asked for with the same date and a zero time zone offset, whatever the
    // fixture's clock says; only lang varies. It is appended unescaped, so it must be a plain code
    // such as "pt-BR".
    value layoutIn(const QString& lang) {
        return call(standin.app(), "GET",
                    QStringLiteral("/home/layout?today=2026-12-14&layout=2&tz_offset_min=0&lang=") +
                        lang)
            .json();
    }

    // The data of the home layout's entry of that id.
    object layoutEntry(const char* id, const QString& lang = QStringLiteral("ro")) {
        // The layout is held in a local because the loop walks an array inside it; ranging
        // directly over a temporary's at() could leave that array destroyed before the first step.
        const value layout = layoutIn(lang);
        for (const value& widget : layout.at("widgets").as_array())
            if (widget.at("id") == id)
                return widget.at("data").as_object();
        ADD_FAILURE() << "no entry " << id;
        return object{};
    }

    // Returns a pointer into the caller's array, so callers keep that array in a local for as long
    // as they use the link. nullptr means that no entry has exactly this title, which some tests
    // expect.
    const object* linkTo(const array& links, std::string_view title) {
        for (const value& link : links) {
            if (link.at("entity").at("title") == value(title))
                return &link.as_object();
        }
        return nullptr;
    }
};

TEST_F(HomeAiRoutesTest, ProposesLinksForEntriesWhoseTitleNamesACondition) {
    const array links = card("ai_links").at("links").as_array();
    const object* migraine = linkTo(links, "Migrenă");
    ASSERT_NE(migraine, nullptr);
    EXPECT_EQ(migraine->at("entity").at("type"), "symptom");
    EXPECT_EQ(migraine->at("condition").at("name"), "Migrenă");
    // Symptom and condition are both named "Migrenă", and this link comes with a null reason. The
    // knee link below must explain itself with a text.
    EXPECT_TRUE(migraine->at("reason").is_null());
    const object* knee = linkTo(links, "Genunchi umflat");
    ASSERT_NE(knee, nullptr);
    EXPECT_EQ(knee->at("condition").at("kind"), "treatment");
    EXPECT_TRUE(knee->at("reason").is_string());
    // Already linked entries are not proposed again.
    EXPECT_EQ(linkTo(links, "Levotiroxină"), nullptr);
}

TEST_F(HomeAiRoutesTest, AnAcceptedLinkLinksTheEntryAndLeavesTheList) {
    // The ids of the link, the condition and the symptom all come from this list, read before the
    // POST, because the decided link can no longer be looked up afterwards.
    const array before = card("ai_links").at("links").as_array();
    const object* knee = linkTo(before, "Genunchi umflat");
    ASSERT_NE(knee, nullptr);
    const QString path = QStringLiteral("/home/ai/links/%1").arg(knee->at("id").as_int64());
    const qint64 conditionId = knee->at("condition").at("id").as_int64();
    const qint64 symptomId = knee->at("entity").at("id").as_int64();

    const Answer decided = call(standin.app(), "POST", path, R"({"accept":true})");
    ASSERT_EQ(decided.status, 200);
    const value answer = decided.json();
    // A reference into answer, which therefore has to be a named value and not a temporary.
    const array& after = answer.at("links").as_array();
    EXPECT_EQ(after.size(), before.size() - 1);
    EXPECT_EQ(linkTo(after, "Genunchi umflat"), nullptr);
    // Looks in the stored record itself and not in a route's answer: the accepted condition must
    // be the last of the symptom's condition_ids. The flag starts false, so a symptom that is not
    // found fails the test too.
    bool linked = false;
    for (const value& s : standin.store()["record"].at("101").at("symptoms").as_array()) {
        if (s.at("id").as_int64() == symptomId)
            linked = s.at("condition_ids").as_array().back().as_int64() == conditionId;
    }
    EXPECT_TRUE(linked);
    // A decided link is gone for good: even the opposite decision on the same path finds nothing
    // and gets 404.
    EXPECT_EQ(call(standin.app(), "POST", path, R"({"accept":false})").status, 404);
    // The learned facts come newest first, so the one this decision added is at the front.
    EXPECT_EQ(card("ai_learned").at("facts").as_array().front().at("kind"), "linked");
}

TEST_F(HomeAiRoutesTest, RefusesADecisionThatIsNoBoolean) {
    const array links = card("ai_links").at("links").as_array();
    // front() on an empty array is undefined, so the test has to stop here when nothing is
    // proposed.
    ASSERT_FALSE(links.empty());
    const QString path = QStringLiteral("/home/ai/links/%1").arg(links.front().at("id").as_int64());
    // The path names a link that exists, so the 400 is about the text "yes" standing where a
    // boolean belongs.
    EXPECT_EQ(call(standin.app(), "POST", path, R"({"accept":"yes"})").status, 400);
}

TEST_F(HomeAiRoutesTest, TheAnsweredQuestionStaysAnsweredAndTeachesAFact) {
    const object question = card("ai_question");
    // The later comparison means something only if the question starts out unanswered.
    ASSERT_TRUE(question.at("answer").is_null());
    const array& options = question.at("options").as_array();
    ASSERT_FALSE(options.empty());
    const qint64 total = card("ai_learned").at("total").as_int64();

    const QString path =
        QStringLiteral("/home/ai/question/%1/answer").arg(question.at("id").as_int64());
    // Serializing the option keeps its JSON form, with the quotes and escapes of a text, so the
    // body stays valid whatever the option holds.
    const std::string body = R"({"answer":)" + boost::json::serialize(options.back()) + "}";
    const Answer answered = call(standin.app(), "POST", path, QByteArray::fromStdString(body));
    ASSERT_EQ(answered.status, 200);
    EXPECT_EQ(answered.json().at("answer"), options.back());
    // The POST's own answer was checked above; this second read shows that the choice was stored.
    EXPECT_EQ(card("ai_question").at("answer"), options.back());
    const object learned = card("ai_learned");
    EXPECT_GE(learned.at("total").as_int64(), total);
    EXPECT_EQ(call(standin.app(), "POST", QStringLiteral("/home/ai/question/1/answer"),
                   R"({"answer":"yes"})")
                  .status,
              404);
}

// The week card asks the question that "today" carries: the same as the
// assistant's card, whose answer route takes it.
TEST_F(HomeAiRoutesTest, TodaysQuestionIsTheAssistantsAndCanBeAnswered) {
    const object today = layoutEntry("today");
    const object question = card("ai_question");
    // Compares the two questions whole, so a difference in any field fails, not just one in the
    // id.
    ASSERT_EQ(today.at("question"), question);
    // Each param has to be a filled text: as_string() throws on any other kind, and the message
    // names the key of an empty one.
    for (const auto& param : question.at("params").as_object())
        EXPECT_FALSE(param.value().as_string().empty()) << param.key();
    const QString path =
        QStringLiteral("/home/ai/question/%1/answer").arg(question.at("id").as_int64());
    EXPECT_EQ(call(standin.app(), "POST", path, R"({"answer":"gone"})").status, 200);
}

// The home's blood pressure is the vitals page's newest reading, and once
// one was taken today the home no longer asks for it.
TEST_F(HomeAiRoutesTest, TheHomesBloodPressureIsTheNewestReadingOfTheRecord) {
    ASSERT_EQ(call(standin.app(), "POST", QStringLiteral("/vitals/"),
                   R"({"bp_sys": 131, "bp_dia": 84, "pulse": 70})")
                  .status,
              201);
    const value vitals = call(standin.app(), "GET", QStringLiteral("/vitals/")).json();
    // Points into vitals, which stays alive until the end of the test.
    const object* newest = nullptr;
    // Finds the newest reading itself instead of relying on the order of the list. The times are
    // compared as text, which gives time order as long as they share one ISO form. Readings
    // without a numeric bp_sys are passed over, and of two equal times the first one stays.
    for (const value& reading : vitals.as_array())
        if (reading.at("bp_sys").is_number() &&
            (!newest ||
             reading.at("measured_at").as_string() > newest->at("measured_at").as_string()))
            newest = &reading.as_object();
    ASSERT_NE(newest, nullptr);

    const object measure = layoutEntry("condition").at("measure").as_object();
    EXPECT_EQ(measure.at("last").at("value"), newest->at("bp_sys"));
    EXPECT_EQ(measure.at("last").at("extra"), newest->at("bp_dia"));
    EXPECT_EQ(measure.at("last").at("at"), newest->at("measured_at"));
    EXPECT_EQ(measure.at("week").as_array().size(), 7u);
    // The key is left out altogether once a reading was taken today; it is not set to false or
    // null.
    EXPECT_FALSE(layoutEntry("today").contains("measure_due")) << "today's reading was taken";
}

// A symptom saved from the home shows on its next layout: the focus card's
// count and last symptom, the other conditions' chips and the week's figure.
TEST_F(HomeAiRoutesTest, TheHomesSymptomFiguresFollowTheRecord) {
    // A saved symptom is dated by the wall clock.
    now = QDateTime::currentDateTimeUtc();
    // Fetches the layout on each call, so the same lambda gives the figure before and after the
    // POST. The casts give both returns one type, which a lambda without a declared return type
    // needs.
    const auto weekFigure = [&] {
        const object week = layoutEntry("week");
        for (const value& figure : week.at("all").as_array())
            if (figure.at("key") == "symptoms_7d")
                return qint64(figure.at("value").as_int64());
        ADD_FAILURE() << "no week figure";
        return qint64(-1);
    };
    // A condition missing from the list gives -1 with no failure of its own. If it were missing
    // both times, the last comparison would be -1 against -1 + 1 = 0 and would still fail.
    const auto otherCount = [](const object& focus, qint64 id) {
        for (const value& other : focus.at("others").as_array())
            if (other.at("id") == id)
                return qint64(other.at("symptoms_7d").as_int64());
        return qint64(-1);
    };
    const object before = layoutEntry("condition");
    // The rest depends on 1021 being the focus condition: the new symptom names 1021 and 1020, so
    // one POST has to raise the focus count and one count among the others.
    ASSERT_EQ(before.at("id"), 1021);
    const qint64 week = weekFigure();
    const qint64 thyroid = otherCount(before, 1020);

    ASSERT_EQ(call(standin.app(), "POST", QStringLiteral("/symptoms/"),
                   R"({"name":"Aură vizuală","severity":6,"source":"manual",
                       "condition_ids":[1021,1020]})")
                  .status,
              201);
    const object after = layoutEntry("condition");
    EXPECT_EQ(after.at("symptoms_7d").as_int64(), before.at("symptoms_7d").as_int64() + 1);
    EXPECT_EQ(after.at("last_symptom").at("name"), "Aură vizuală");
    EXPECT_EQ(after.at("days_since"), 0);
    EXPECT_EQ(otherCount(after, 1020), thyroid + 1);
    // One more, not two, although the symptom belongs to two conditions: the week's figure counts
    // symptoms, not their links.
    EXPECT_EQ(weekFigure(), week + 1);
}

// The home's today list is the calendar's: today's events and the next one
// after them, so that an appointment saved from the home shows on its next
// layout.
TEST_F(HomeAiRoutesTest, TheHomesEventsAreTheCalendars) {
    // Taken from the fixture's clock, so the posted event falls on the day the server takes as
    // today.
    const QString today = now.date().toString(Qt::ISODate);
    const auto events = [&] { return layoutEntry("today").at("events").as_array(); };
    const array before = events();
    ASSERT_EQ(before.size(), 1u) << "the next appointment alone";
    // ISO texts sort in time order, so a start greater than, say, "2025-03-30T23:59" lies beyond
    // that day's last full minute.
    EXPECT_GT(QString::fromUtf8(before[0].at("start").as_string().c_str()),
              today + QStringLiteral("T23:59"));

    // The raw string is closed and opened again around the date, because nothing is substituted
    // inside one.
    const QByteArray event = R"({"title": "Ecografie", "category": "appointment",
        "start_time": ")" + today.toLatin1() +
                             R"(T22:00:00", "specialty": "Obstetrică"})";
    ASSERT_EQ(call(standin.app(), "POST", QStringLiteral("/calendar/events"), event).status, 201);
    const array after = events();
    // Today's event comes first and the next appointment stays behind it, unchanged. The size is
    // checked fatally because both places are indexed below.
    ASSERT_EQ(after.size(), 2u);
    EXPECT_EQ(after[0].at("title"), "Ecografie");
    EXPECT_EQ(after[0].at("specialty"), "Obstetrică");
    // The posted event names no practitioner, so the key must be absent rather than empty.
    EXPECT_FALSE(after[0].as_object().contains("practitioner"));
    EXPECT_EQ(after[1], before[0]);
}

TEST_F(HomeAiRoutesTest, TheLearnedCardMarksOnlyTheLatestFactNew) {
    const object learned = card("ai_learned");
    const array& facts = learned.at("facts").as_array();
    // The total equals the number of facts listed, so the card leaves none of them out here.
    ASSERT_EQ(learned.at("total").as_int64(), static_cast<qint64>(facts.size()));
    // With a single fact the loop below would check nothing.
    ASSERT_GE(facts.size(), 2u);
    EXPECT_EQ(facts.front().at("new"), true);
    for (std::size_t i = 1; i < facts.size(); ++i)
        EXPECT_EQ(facts[i].at("new"), false);
}

TEST_F(HomeAiRoutesTest, InsightsAreObservationsOfTheRecord) {
    const Answer insights = call(standin.app(), "GET", QStringLiteral("/analysis/insights"));
    ASSERT_EQ(insights.status, 200);
    const value json = insights.json();
    const array& list = json.as_array();
    // An empty list would pass the loop without testing anything.
    ASSERT_FALSE(list.empty());
    for (const value& insight : list) {
        EXPECT_TRUE(insight.at("id").is_int64());
        EXPECT_FALSE(insight.at("title").as_string().empty());
    }
}

TEST_F(HomeAiRoutesTest, AnaGetsHerComputedAndWrittenObservations) {
    const Answer insights = call(standin.app(), "GET", QStringLiteral("/analysis/insights"));
    ASSERT_EQ(insights.status, 200);
    const value json = insights.json();
    const array& list = json.as_array();
    // Stops the test on another size, since places up to 4 are read below. The two computed
    // observations come first, followed by the seed's.
    ASSERT_EQ(list.size(), 5u) << "two from her symptom notes, three from the seed";
    EXPECT_EQ(list[0].at("kind"), "frequent_symptom");
    EXPECT_TRUE(list[0].at("title").as_string().starts_with("Durere de cap: 5 notări"))
        << "of two symptoms noted as often, the first by name";
    EXPECT_EQ(list[1].at("kind"), "symptom_load");
    EXPECT_EQ(list[2].at("kind"), "lab_trend");
    EXPECT_EQ(list[4].at("kind"), "sleep_symptom");
}

TEST(RomanianCount, TakesTheNounsFormAndItsDeAsRomanianDoes) {
    // The last two digits decide on "de". 119 ends in 19 and goes without it, while 20 and 120 end
    // in 20 and take it. The singular is for 1 alone: 101 has the plural again.
    const std::pair<qint64, const char*> cases[] = {
        {0, "0 notări"},      {1, "1 notare"},     {2, "2 notări"},     {19, "19 notări"},
        {20, "20 de notări"}, {101, "101 notări"}, {119, "119 notări"}, {120, "120 de notări"},
    };
    for (const auto& [count, text] : cases)
        EXPECT_EQ(romanianCount(count, QStringLiteral("notare"), QStringLiteral("notări")),
                  QString::fromUtf8(text));
}

TEST_F(HomeAiRoutesTest, AChildsProfileGetsNoObservationsAndAnEmptySummary) {
    // The same signed-in user asks for another person, since only the profile changes.
    // Observations are refused with 403, but the summary route still answers 200 with an empty
    // text.
    profile = "102";
    const Answer insights = call(standin.app(), "GET", QStringLiteral("/analysis/insights"));
    EXPECT_EQ(insights.status, 403);
    const Answer summary = call(standin.app(), "GET", QStringLiteral("/history/summary"));
    ASSERT_EQ(summary.status, 200);
    EXPECT_EQ(summary.json().at("summary"), "") << "written, but with no text yet";

    // The contrast: for this profile both routes answer with content, so the results above belong
    // to profile 102 and not to the user.
    profile = "103";
    EXPECT_EQ(call(standin.app(), "GET", QStringLiteral("/analysis/insights")).status, 200);
    EXPECT_FALSE(call(standin.app(), "GET", QStringLiteral("/history/summary"))
                     .json()
                     .at("summary")
                     .as_string()
                     .empty());
}

// Builds a valid dictation file: a header of 44 bytes and then silence. The argument is the length
// of the data in bytes, so wavOf(3200) makes 3244 bytes holding 1600 samples of 16 bits, or 0.1 s
// at 32000 bytes per second.
QByteArray wavOf(qsizetype samples) {
    // The four underscores hold the place of the RIFF size, which is filled in at the end.
    QByteArray wav("RIFF____WAVEfmt ", 16);
    // WAV numbers are little-endian, so they are converted before their bytes are appended,
    // whatever the host's own order.
    const auto put32 = [&](quint32 v) {
        char b[4];
        qToLittleEndian(v, b);
        wav.append(b, 4);
    };
    const auto put16 = [&](quint16 v) {
        char b[2];
        qToLittleEndian(v, b);
        wav.append(b, 2);
    };
    // The fmt chunk, from offset 16 on: its size, PCM, one channel, 16000 Hz, bytes per second
    // (16000 * 2), bytes per frame and bits per sample. The order and widths are fixed by the
    // format, and the test below changes fields by these offsets.
    put32(16);
    put16(1);
    put16(1);
    put32(16000);
    put32(32000);
    put16(2);
    put16(16);
    wav.append("data", 4);
    put32(static_cast<quint32>(samples));
    wav.append(QByteArray(samples, '\0'));
    // The RIFF size leaves out the first 8 bytes, so it can be written only when the whole length
    // is known: 3244 - 8 = 3236 for wavOf(3200).
    qToLittleEndian(static_cast<quint32>(wav.size() - 8), wav.data() + 4);
    return wav;
}

TEST(DictationWav, OnlyTheDictationFormWithBothSizesRight) {
    // Overwrites one header field of a valid file at a byte offset, as 4 bytes or else as 2.
    // Fields derived from it keep their old values: with 44100 Hz the bytes per second still say
    // 32000.
    const auto changed = [](int at, quint32 value, int width) {
        QByteArray wav = wavOf(3200);
        if (width == 4)
            qToLittleEndian(value, wav.data() + at);
        else
            qToLittleEndian(static_cast<quint16>(value), wav.data() + at);
        return wav;
    };
    EXPECT_TRUE(standin::isDictationWav(wavOf(3200)));
    // The cut at 40 falls just before the data size, so the header itself is incomplete.
    EXPECT_FALSE(standin::isDictationWav(wavOf(3200).left(40)));
    // One byte too many: the header still promises 3236 bytes after the first 8, but 3237 follow.
    EXPECT_FALSE(standin::isDictationWav(wavOf(3200) + "x"));
    EXPECT_FALSE(standin::isDictationWav(changed(4, 100, 4))) << "RIFF size";
    EXPECT_FALSE(standin::isDictationWav(changed(40, 100, 4))) << "data size";
    EXPECT_FALSE(standin::isDictationWav(changed(20, 3, 2))) << "not PCM";
    EXPECT_FALSE(standin::isDictationWav(changed(22, 2, 2))) << "stereo";
    EXPECT_FALSE(standin::isDictationWav(changed(24, 44100, 4))) << "44.1 kHz";
    EXPECT_FALSE(standin::isDictationWav(changed(34, 8, 2))) << "8-bit";
}

TEST_F(HomeAiRoutesTest, TranscriptionRefusesAFileThatIsNoDictationWav) {
    // The form field, file name and media type all fit, so the 400 comes from the bytes alone.
    EXPECT_EQ(postFile(standin.ai(), QStringLiteral("/ai/transcribe"), "audio", "dictare.wav",
                       "audio/wav", wavOf(3200).left(40))
                  .status,
              400);
}

// Searches the whole JSON tree for a key ending in "_by_lang", which would mean that the texts of
// several languages were sent along instead of one being chosen. Lists and objects are searched
// through this same function; plain values and empty containers give false.
bool holdsLanguageTables(const value& json) {
    if (const array* list = json.if_array())
        return std::any_of(list->begin(), list->end(), holdsLanguageTables);
    if (const object* map = json.if_object())
        return std::any_of(map->begin(), map->end(), [](const auto& member) {
            return member.key().ends_with("_by_lang") || holdsLanguageTables(member.value());
        });
    return false;
}

// A real server writes its own texts in the language asked for; one it has
// no texts in gets English.
TEST_F(HomeAiRoutesTest, TheInsightIsWrittenInTheLanguageAskedFor) {
    struct Case {
        const char* lang;
        const char* title;
        const char* question;
        const char* symptom;
    };
    // "sw" is the case of a language without texts of its own, so it expects the English ones.
    const Case cases[] = {
        {"ro", "Ai dormit mai puțin în nopțile cu migrenă",
         "De ce dorm mai puțin în nopțile în care am migrenă?", "Migrenă"},
        {"de", "In Nächten mit Migräne hast du weniger geschlafen",
         "Warum schlafe ich in Nächten mit Migräne weniger?", "Migräne"},
        {"ja", "片頭痛の夜は睡眠が短めでした", "片頭痛がある夜に睡眠が短くなるのはなぜ？",
         "片頭痛"},
        {"pt-BR", "Dormiste menos nas noites com enxaqueca",
         "Porque é que durmo menos nas noites em que tenho enxaqueca?", "Enxaqueca"},
        {"sw", "You slept less on nights with a migraine",
         "Why do I sleep less on nights when I have a migraine?", "Migraine"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lang);
        const QString lang = QString::fromLatin1(c.lang);
        // The whole layout is searched, not just the insight, so a table left in any other widget
        // fails too.
        EXPECT_FALSE(holdsLanguageTables(layoutIn(lang)));
        const object insight = layoutEntry("insight", lang);
        EXPECT_EQ(insight.at("title"), c.title);
        EXPECT_EQ(insight.at("question"), c.question);
        // The symptom's name inside the comparison has to follow the language as well, not only
        // the sentences.
        EXPECT_EQ(insight.at("b").at("label"), c.symptom);
    }
}

// The preferences' request names no language: their cards' texts come in
// the one the account chose, English where the seed lacks it.
TEST_F(HomeAiRoutesTest, TheHomeSettingsCardsAreWrittenInTheAccountsLanguage) {
    struct Case {
        const char* lang;
        const char* label;
        const char* hint;
    };
    const Case cases[] = {
        {"ro", "Cum te simți", "Starea de azi, dintr-o atingere"},
        {"de", "Wie es dir geht", "Die Stimmung von heute mit einem Tipp"},
        {"ja", "今の気分", "今日の気分をワンタップで"},
        {"sw", "How you feel", "Today's mood in one tap"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lang);
        // The choice is stored with the account and each round replaces the one before, so the GET
        // below can leave the language out. A failed PATCH stops the test, or the cards would be
        // compared with the wrong language.
        ASSERT_EQ(call(standin.app(), "PATCH", QStringLiteral("/preferences/user"),
                       QByteArray(R"({"preferred_language":")") + c.lang + "\"}")
                      .status,
                  200);
        const value preferences =
            call(standin.app(), "GET", QStringLiteral("/home/preferences?layout=2")).json();
        EXPECT_FALSE(holdsLanguageTables(preferences));
        const object& mood = preferences.at("widgets").at(0).as_object();
        // The card is taken by its place, so its id is checked first to tell a changed order from
        // a wrong text.
        EXPECT_EQ(mood.at("id"), "mood");
        EXPECT_EQ(mood.at("label"), c.label);
        EXPECT_EQ(mood.at("hint"), c.hint);
    }
}

} // namespace
