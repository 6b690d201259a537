// The older diseases page: its failure routine, the card's lines, the
// attachment on its way up and back, against a scripted app server.
#include "pages/medical_history/disease_views.h"
#include "pages/medical_history/diseases_page_state.h"

#include "core/network/http_failure.h"
#include "l10n/locale_format.h"
#include "l10n/t.h"
#include "services/app_server_fixture.h"
#include "shell/fake_file_prompt.h"
#include "state/app_notice.h"
#include "support/http_failures.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <stdexcept>

using namespace zivazivu;
using namespace Qt::StringLiterals;
using zivazivu::testing::httpFailure;
using zivazivu::testing::jsonReply;

namespace {

TEST(DiseaseFailure, ATimeOutIsTheNetworkAndARefusedConnectionTheServer) {
    const auto t = T();
    // The caller's own text, used when the failure is no HTTP failure at all. The delete message
    // merely stands for whichever action failed.
    const QString other = t->recDeleteError();
    const struct {
        const char* name;
        std::exception_ptr failure;
        QString notice;
    } cases[] = {
        {"401", httpFailure(HttpFailure::Kind::BadResponse, 401), t->dsAutentificareNecesara()},
        {"500", httpFailure(HttpFailure::Kind::BadResponse, 500), t->dpEroareLaServer()},
        {"refused", httpFailure(HttpFailure::Kind::ConnectionError, 0), t->dpEroareLaServer()},
        {"cancelled", httpFailure(HttpFailure::Kind::Cancel, 0), t->dpEroareLaServer()},
        {"connect", httpFailure(HttpFailure::Kind::ConnectTimeout, 0), t->dpEroareRetea()},
        {"send", httpFailure(HttpFailure::Kind::SendTimeout, 0), t->dpEroareRetea()},
        {"receive", httpFailure(HttpFailure::Kind::ReceiveTimeout, 0), t->dpEroareRetea()},
        {"other", std::make_exception_ptr(std::runtime_error("bad")), other},
    };
    for (const auto& c : cases) {
        const DiseaseFailure shown = diseaseFailure(c.failure, other);
        EXPECT_EQ(shown.notice, c.notice) << c.name;
    }
}

// A status and a severity read in the interface's language, as on the other
// screens; a word typed in stays as typed; a condition stands under its onset.
TEST(DiseaseCard, CodesReadInTheLanguageAndTheOnsetDatesIt) {
    const auto t = T();
    // The rows cover the choice of date: without an onset the creation date is shown; with both,
    // the onset wins (May 23, 2021, not Sep 27, 2025); a precision of "year" cuts 2019-01-01 to
    // 2019; with neither, the date is empty. The last row's severity and status are free words,
    // which pass through untranslated.
    const struct {
        const char* json;
        QString details;
        QString date;
    } cases[] = {
        {R"({"id":"4","name":"Astm","severity":"moderate","status":"chronic",
             "note":"din copilărie","attachments":[31,32],"created_at":"2025-09-27T10:00:00"})",
         t->dpSeveritateVal(t->recSevModerate()) + u'\n' + t->cdStatusChronic() +
             u"\ndin copilărie"_s,
         u"Sep 27, 2025"_s},
        {R"({"id":"5","name":"Hipotiroidism","severity":"mild","status":"active",
             "onset_date":"2021-05-23","created_at":"2025-09-27T10:00:00"})",
         t->dpSeveritateVal(t->recSevMild()) + u'\n' + t->cdStatusActive(), u"May 23, 2021"_s},
        {R"({"id":"6","name":"Febră","status":"resolved","onset_date":"2019-01-01",
             "onset_date_precision":"year"})",
         t->cdStatusResolved(), u"2019"_s},
        {R"({"id":"7","name":"Migrenă","severity":"ușoară","status":"în observație"})",
         t->dpSeveritateVal(u"ușoară"_s) + u"\nîn observație"_s, QString()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        // The format is fixed to English, so the expected dates do not depend on the language that
        // T() uses for the other lines.
        const QVariantMap card = diseaseCard(
            DiseaseEntry::fromJson(boost::json::parse(c.json).as_object()), LocaleFormat(u"en"_s));
        EXPECT_EQ(card.value(u"details"_s).toString(), c.details);
        EXPECT_EQ(card.value(u"created"_s).toString(), c.date);
    }
    const QVariantMap first =
        diseaseCard(DiseaseEntry::fromJson(boost::json::parse(cases[0].json).as_object()),
                    LocaleFormat(u"en"_s));
    // Of the attachments 31 and 32 the card offers the first. Its key is the id behind a prefix,
    // here "disease-4".
    EXPECT_EQ(first.value(u"attachment"_s).toLongLong(), 31);
    EXPECT_EQ(first.value(u"key"_s), u"disease-4"_s);
}

class DiseasesPageTest : public zivazivu::testing::AppServerTest {
protected:
    void loadInto(DiseasesPageState& page) {
        page.load();
        // loading() must be true as soon as load() returns. Otherwise the wait below would end at
        // once, before the reply had arrived.
        EXPECT_TRUE(page.loading());
        ASSERT_TRUE(QTest::qWaitFor([&] { return !page.loading(); }, 5000));
    }
};

TEST_F(DiseasesPageTest, AnAttachedFileIsUploadedFirstAndItsIdSent) {
    // The reply is scripted before the page loads, since the request goes out during loadInto.
    server.setReply("GET", "/history/diseases", jsonReply(200, "[]"));
    DiseasesPageState page;
    loadInto(page);
    zivazivu::testing::FakeFilePrompt files;
    files.choose(u"analize.pdf"_s, 1200);
    // The spy is attached before the pick, so a signal sent during the call itself is counted too.
    QSignalSpy drafted(&page, &DiseasesPageState::draftChanged);
    page.pickAttachment();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !drafted.isEmpty(); }, 5000));
    EXPECT_EQ(page.draft().value(u"name"_s), u"analize.pdf"_s);

    // The upload's answer supplies the id 77, which the later POST has to carry; a body without it
    // would mean that the entry went out before the upload was done.
    server.setReply("POST", "/media/upload",
                    jsonReply(201, R"({"id":77,"url":"http://127.0.0.1/media/77/content",)"
                                   R"("mime":"application/pdf"})"));
    server.setReply("POST", "/history/diseases",
                    jsonReply(201, R"({"id":5,"name":"Astm","attachments":[77]})"));
    QSignalSpy notices(&AppNotice::instance(), &AppNotice::shown);
    // The name is trimmed, while the empty severity and the blank notes are left out of the
    // request altogether, as the exact body below shows.
    page.add({{u"name"_s, u" Astm "_s}, {u"severity"_s, u""_s}, {u"notes"_s, u"  "_s}});
    EXPECT_TRUE(page.adding());
    // The draft empties as soon as the entry is submitted, while adding() stays true until the
    // server has answered.
    EXPECT_TRUE(page.draft().isEmpty());
    // QSignalSpy::wait counts only signals that come after it starts. That suits this notice,
    // which has to follow two round trips to the server.
    ASSERT_TRUE(notices.wait(5000));
    EXPECT_EQ(notices.at(0).at(0).toString(), T()->dpBoalaAFostSalvata());
    const auto sent = server.requestsTo("POST", "/history/diseases");
    ASSERT_EQ(sent.size(), 1u);
    // Compared as text, so the order of the keys matters as well as their values.
    EXPECT_EQ(sent[0].body, R"({"name":"Astm","attachments":[77]})");
    // The list request is still scripted to answer with an empty array, so this entry can only
    // come from the POST's reply.
    EXPECT_EQ(page.items().size(), 1);
    // The upload's type decides the state: a PDF becomes "file", whereas the JPEG in the lookup
    // test becomes "image".
    EXPECT_EQ(page.attachments().value(u"77"_s).toMap().value(u"state"_s), u"file"_s);
    EXPECT_FALSE(page.adding());
}

TEST_F(DiseasesPageTest, AFileOverTenMegabytesIsRefusedUnread) {
    server.setReply("GET", "/history/diseases", jsonReply(200, "[]"));
    DiseasesPageState page;
    loadInto(page);
    zivazivu::testing::FakeFilePrompt files;
    // One byte over the limit. The prompt is given a size and no content, so the refusal has to
    // rest on the size alone.
    files.choose(u"scan.png"_s, DiseasesPageState::kMaxAttachmentBytes + 1);
    QSignalSpy notices(&AppNotice::instance(), &AppNotice::shown);
    page.pickAttachment();
    // Polls the spy instead of calling wait(), because the refusal needs no server and its notice
    // may already have come during the pick.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !notices.isEmpty(); }, 5000));
    EXPECT_EQ(notices.at(0).at(0).toString(), T()->dsFisierulEPreaMareMax());
    EXPECT_TRUE(page.draft().isEmpty());
}

TEST_F(DiseasesPageTest, AFailedLookupShowsNothingAndIsTriedAgainOnceAtATime) {
    server.setReply("GET", "/history/diseases",
                    jsonReply(200, R"([{"id":4,"name":"Astm","attachments":[31]}])"));
    DiseasesPageState page;
    loadInto(page);
    server.enqueueReply("GET", "/media/31", jsonReply(401, "{}"));
    // The second call comes while the first lookup is still under way and must join it, hence the
    // single request counted below.
    page.resolve(31);
    page.resolve(31);
    ASSERT_TRUE(QTest::qWaitFor([&] { return page.attachments().contains(u"31"_s); }, 5000));
    EXPECT_EQ(server.requestsTo("GET", "/media/31").size(), 1u);
    // A failed lookup is stored as "none" rather than left out, so a finished failure can be told
    // from a lookup that is still running.
    EXPECT_EQ(page.attachments().value(u"31"_s).toMap().value(u"state"_s), u"none"_s);

    server.setReply("GET", "/media/31",
                    jsonReply(200, R"({"id":31,"url":"http://127.0.0.1/media/31/content",)"
                                   R"("mime":"image/jpeg"})"));
    page.resolve(31);
    // Trying again drops the stored "none" at once. This is checked before the event loop runs, so
    // the new answer cannot have arrived yet.
    EXPECT_FALSE(page.attachments().contains(u"31"_s));
    ASSERT_TRUE(QTest::qWaitFor([&] { return page.attachments().contains(u"31"_s); }, 5000));
    EXPECT_EQ(page.attachments().value(u"31"_s).toMap().value(u"state"_s), u"image"_s);
    // The picture is shown through the application's own image provider, not from the address in
    // the server's reply.
    EXPECT_TRUE(page.attachments()
                    .value(u"31"_s)
                    .toMap()
                    .value(u"source"_s)
                    .toString()
                    .startsWith(u"image://storedphoto/"_s));
    page.resolve(31);
    // The count covers the whole test: one refused lookup and one that succeeded. A file already
    // found is not asked for again.
    EXPECT_EQ(server.requestsTo("GET", "/media/31").size(), 2u);
}

TEST_F(DiseasesPageTest, AFailedRefreshKeepsTheListAndNamesTheServer) {
    server.setReply("GET", "/history/diseases", jsonReply(200, R"([{"id":4,"name":"Astm"}])"));
    DiseasesPageState page;
    loadInto(page);
    // The reply changes only after a good load, so the page holds one entry that the failing
    // refresh could lose.
    server.setReply("GET", "/history/diseases", jsonReply(503, "{}"));
    QSignalSpy notices(&AppNotice::instance(), &AppNotice::shown);
    page.refresh();
    ASSERT_TRUE(notices.wait(5000));
    // A 503 reads as the server's fault, like the 500 in the table above, and the loaded list
    // stays in place.
    EXPECT_EQ(notices.at(0).at(0).toString(), T()->dpEroareLaServer());
    EXPECT_EQ(page.items().size(), 1);
    EXPECT_FALSE(page.loading());
}

} // namespace
