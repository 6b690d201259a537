// The appointment screen and its documents panel against a scripted app
// server: what confirm, paid and delete send, that a tap while busy sends
// nothing, how failures read, the report's steps after its PDF, and the
// panel's link, unlink and open.
#include "core/url_launcher.h"
#include "features/calendar/appointment_documents_state.h"
#include "features/calendar/appointment_screen_state.h"
#include "features/documents/document_scan_sheet_state.h"
#include "l10n/current_locale.h"
#include "l10n/t.h"
#include "services/app_server_fixture.h"
#include "standin/media_library.h"
#include "state/active_profile_state.h"
#include "state/app_notice.h"
#include "state/shared_completion.h"
#include "support/drawn_pictures.h"
#include "support/scoped_time_zone.h"
#include "support/sync_wait.h"

#include <QSignalSpy>
#include <QTest>

#include <memory>

#include <gtest/gtest.h>

using namespace zivazivu;
using namespace zivazivu::testing;
using namespace Qt::StringLiterals;

namespace {

// The appointment the tests below share. Its start, 08:00 UTC, is 10:00 in Bucharest in December.
// Some tests make variants by replacing text such as `"is_confirmed":false` or `"unpaid"`, so the
// spelling and spacing of those pairs matter.
constexpr const char* kCardiology = R"({"id":3208,"user_id":1,"title":"Control cardiologic",
    "category":"appointment","start_time":"2026-12-22T08:00:00Z","end_time":"2026-12-22T08:45:00Z",
    "notes":"Palpitații","is_confirmed":false,"condition_ids":[1022],"practitioner":"Dr. Sorin Matei",
    "specialty":"Cardiologie","organization":"Clinica Inima Vie","address":"Str. Zorilor 21, București",
    "price":350,"currency":"RON","payment_status":"unpaid","care_contact_id":3011,
    "created_at":"2026-12-09T16:20:00Z","updated_at":"2026-12-09T16:20:00Z"})";

// Needs valid JSON with an object at the top; both steps throw otherwise, which ends the test.
CalendarScheduledEvent parsed(const char* json) {
    return CalendarScheduledEvent::fromJson(boost::json::parse(json).as_object());
}

ConditionEntry linkedCondition(qint64 id, const QString& name) {
    ConditionEntry entry;
    entry.id = id;
    entry.name = name;
    return entry;
}

// The same appointment as the server would answer it once confirmed. `replace` changes nothing
// when the pattern is missing, so the pair must stand in `kCardiology` exactly as written here.
QString confirmedCopy() {
    QString text = QString::fromUtf8(kCardiology);
    return text.replace(u"\"is_confirmed\":false"_s, u"\"is_confirmed\":true"_s);
}

// Adds to the scripted server what the screen's texts depend on, a fixed zone and English, and a
// spy on the app's notices. A test scripts an answer, calls the screen, waits for the event loop
// and then compares the requests the server recorded.
class AppointmentScreenTest : public AppServerTest {
protected:
    AppointmentScreenTest()
        : zone("Europe/Bucharest") {
        CurrentLocale::set(QLocale(u"en"_s));
    }
    ~AppointmentScreenTest() override { CurrentLocale::set(QLocale(u"ro"_s)); }

    // The care team the screen reads when it is shown.
    void careTeam(const char* json = R"([{"id":3011,"name":"Dr. Sorin Matei",
        "phone":"+40 (21) 555-0142"}])") {
        answer("GET", u"/care-team"_s, json);
    }

    ScopedTimeZone zone;
    // Notices go through one shared instance. This spy is made anew for each test, so its count
    // starts at zero.
    QSignalSpy notices{&AppNotice::instance(), &AppNotice::shown};
};

} // namespace

TEST_F(AppointmentScreenTest, ConfirmSendsTheFlagAloneAndShowsTheAnswer) {
    careTeam();
    AppointmentScreenState screen;
    QSignalSpy changed(&screen, &AppointmentScreenState::changed);
    screen.show(parsed(kCardiology));
    // `show()` returns before the care team has been read; the phone appears once the entry with
    // the appointment's contact id, 3011, is in.
    QTRY_COMPARE(screen.phone(), u"+40 (21) 555-0142"_s);
    // The care team is read for the whole account, not for one person.
    EXPECT_EQ(server.requests()[0].rawQuery, "scope=account");

    answer("PUT", u"/calendar/events/3208"_s, confirmedCopy().toUtf8().constData());
    screen.confirm();
    // The screen is busy as soon as `confirm()` returns, before the answer is in; this is what
    // lets the second call be ignored.
    EXPECT_TRUE(screen.busy());
    // A second tap while the first runs sends nothing.
    screen.confirm();
    QTRY_VERIFY(!screen.busy());
    ASSERT_EQ(server.requestsTo("PUT", u"/calendar/events/3208"_s).size(), 1u);
    // The body holds the flag and nothing else, so confirming cannot overwrite other fields of the
    // event.
    expectSent(server.requests().back(), "PUT", "/calendar/events/3208", "",
               R"({"is_confirmed":true})");
    EXPECT_TRUE(screen.confirmed());
    // One signal for one change: neither `show()` nor the ignored second tap counts.
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(notices.count(), 0);
}

TEST_F(AppointmentScreenTest, PaidSendsTheEightDetailsWithOnlyThePaymentChanged) {
    // An empty care team answers the read that `show()` starts.
    careTeam("[]");
    AppointmentScreenState screen;
    screen.show(parsed(kCardiology));
    QString paid = QString::fromUtf8(kCardiology);
    paid.replace(u"\"unpaid\""_s, u"\"paid\""_s);
    answer("PUT", u"/calendar/events/3208"_s, paid.toUtf8().constData());
    screen.setPaid(true);
    QTRY_VERIFY(!screen.busy());
    EXPECT_TRUE(screen.paid());
    // The payment travels with the whole set of details, not alone, each of the others as it was
    // read. The price is held as a floating number, which Boost.JSON writes as 3.5E2 for 350.
    // Title and times are not part of the body.
    expectSent(server.requests().back(), "PUT", "/calendar/events/3208", "",
               R"({"practitioner":"Dr. Sorin Matei","specialty":"Cardiologie",)"
               R"("organization":"Clinica Inima Vie","address":"Str. Zorilor 21, București",)"
               R"("price":3.5E2,"currency":"RON","payment_status":"paid","care_contact_id":3011})");

    // The first text still says unpaid, so it serves as the answer for the way back.
    answer("PUT", u"/calendar/events/3208"_s, kCardiology);
    screen.setPaid(false);
    QTRY_VERIFY(!screen.busy());
    EXPECT_FALSE(screen.paid());
    EXPECT_NE(server.requests().back().body.indexOf(R"("payment_status":"unpaid")"), -1);
}

TEST_F(AppointmentScreenTest, AFailedChangeKeepsTheEventAndSaysWhy) {
    // Valid JSON of the wrong shape, an object where a list is expected, to see that the screen
    // does without a phone and says nothing.
    careTeam(R"({"not":"a list"})");
    AppointmentScreenState screen;
    QSignalSpy changed(&screen, &AppointmentScreenState::changed);
    QSignalSpy deleted(&screen, &AppointmentScreenState::deleted);
    screen.show(parsed(kCardiology));
    answer("PUT", u"/calendar/events/3208"_s, R"({"detail":"busy"})", 503);
    screen.confirm();
    QTRY_VERIFY(!screen.busy());
    // The flag is not set ahead of the answer, so after a failure the event still shows what the
    // server last gave.
    EXPECT_FALSE(screen.confirmed());
    ASSERT_EQ(notices.count(), 1);
    // Only the beginning is compared; what follows is the reason for the failure.
    EXPECT_TRUE(notices[0][0].toString().startsWith(u"Could not save: "_s));

    answer("DELETE", u"/calendar/events/3208"_s, R"({"detail":"no"})", 500);
    screen.remove();
    QTRY_VERIFY(!screen.busy());
    EXPECT_EQ(notices.count(), 2);
    // A failed delete adds one notice and sends neither signal, so whoever listens does not drop
    // an appointment that still exists.
    EXPECT_EQ(deleted.count(), 0);
    EXPECT_EQ(changed.count(), 0);
    // A malformed care team gives no phone and no message.
    EXPECT_EQ(screen.phone(), QString());

    // A 204 has no body, and the screen must take it as success.
    answer("DELETE", u"/calendar/events/3208"_s, nullptr, 204);
    screen.remove();
    QTRY_COMPARE(deleted.count(), 1);
    // A successful delete sends `changed` as well as `deleted`, one each, and no notice.
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(notices.count(), 2);
}

TEST_F(AppointmentScreenTest, CallAndMapsGoThroughTheLauncher) {
    careTeam();
    QList<QUrl> opened;
    bool desktopOpens = true;
    // Captures by reference, so switching `desktopOpens` later changes the answer of the opener
    // already set.
    UrlLauncher::setOpener([&](const QUrl& url) {
        opened.append(url);
        return desktopOpens;
    });
    AppointmentScreenState screen;
    screen.show(parsed(kCardiology));
    // The call needs the phone, which arrives with the care team; calling earlier would have no
    // number to open.
    QTRY_VERIFY(!screen.phone().isEmpty());
    screen.call();
    screen.openMaps();
    ASSERT_EQ(opened.size(), 2);
    // The address is rebuilt from the number: spaces, brackets and the hyphen are dropped, the
    // leading plus stays.
    EXPECT_EQ(opened[0].toString(), u"tel:+40215550142"_s);
    EXPECT_EQ(opened[1].query(QUrl::FullyDecoded), u"q=Str. Zorilor 21, București"_s);
    EXPECT_EQ(notices.count(), 0);
    // Nothing on the desktop takes a call or a map: the user is told.
    desktopOpens = false;
    screen.call();
    screen.openMaps();
    // Removed before the assertion that follows, which can leave the test early; the opener refers
    // to this test's local variables.
    UrlLauncher::setOpener(nullptr);
    ASSERT_EQ(notices.count(), 2);
    EXPECT_EQ(notices[0][0].toString(), T()->ctsNuSePoateSuna());
    EXPECT_EQ(notices[1][0].toString(), T()->asNuSAPututDeschide());
}

TEST_F(AppointmentScreenTest, AClinicMadeEventIsReadOnly) {
    AppointmentScreenState screen;
    CalendarScheduledEvent event = parsed(kCardiology);
    // Marks the event as made by a clinic; this flag is what takes editing away.
    event.fromPlatform = true;
    event.details.careContactId.reset();
    screen.show(event);
    EXPECT_FALSE(screen.editable());
    EXPECT_TRUE(screen.fromClinic());
    EXPECT_TRUE(screen.clinicNote().contains(u"Clinica Inima Vie"_s));
    // Without a care contact the care team is not read.
    EXPECT_TRUE(server.requests().empty());
}

namespace {

// Runs the report's steps with a PDF given by the test, and records what the PDF step was handed
// so that it can be compared afterwards.
class ReportStepsTest : public AppointmentScreenTest {
protected:
    AppointmentReport::Services services(QByteArray pdf) {
        AppointmentReport::Services s = AppointmentReport::server();
        // Starts from the server's services, so the upload and the saving go through the scripted
        // server; only the PDF and the date are replaced.
        s.pdf = [this, pdf](std::vector<ReportSection> front, QDateTime start,
                            QDateTime end) -> QCoro::Task<QByteArray> {
            // Keeps the front sections and the period. Sections still empty at the end of a test
            // mean that the PDF step was not reached.
            sections = std::move(front);
            period = {start, end};
            // An empty `pdf` stands for a failure. The body is a coroutine, so the exception
            // reaches whoever awaits the task, not the caller that creates it.
            if (pdf.isEmpty())
                throw std::runtime_error("no pdf");
            co_return pdf;
        };
        // A fixed day a week before the visit, so the date of the saved document can be told from
        // the date of the appointment.
        s.today = [] { return QDate(2026, 12, 15); };
        return s;
    }

    std::vector<ReportSection> sections;
    std::pair<QDateTime, QDateTime> period;
};

} // namespace

TEST_F(ReportStepsTest, TheReportIsUploadedThenSavedAsADocumentOfTheAppointment) {
    // The id 91 given here has to come back in the document's `attachments`.
    answer("POST", u"/media/upload"_s, R"({"id":91,"url":"http://127.0.0.1/m/91"})", 201);
    answer("POST", u"/history/documents"_s,
           R"({"id":610,"title":"Report","document_type":"report","event_id":3208})", 201);
    const QDateTime start(QDate(2026, 7, 14), QTime(11, 0));
    const QDateTime end(QDate(2026, 12, 22), QTime(10, 0));
    // The condition passed is linked to the appointment, so the report gets both front sections.
    const MedicalDocumentEntry created =
        syncWait(AppointmentReport::create(services("%PDF-fake"), parsed(kCardiology),
                                           {linkedCondition(1022, u"Sarcină"_s)}, start, end));

    EXPECT_EQ(created.id, 610);
    ASSERT_EQ(sections.size(), 2u);
    EXPECT_EQ(sections[0].key, u"appointment"_s);
    EXPECT_EQ(sections[1].key, u"conditions"_s);
    EXPECT_EQ(period, std::make_pair(start, end));
    // The order matters: the upload comes first because the document can only name a file whose id
    // is known.
    ASSERT_EQ(server.requests().size(), 2u);
    const std::vector<standin::FormPart> parts = standin::formParts(server.requests()[0]);
    ASSERT_EQ(parts.size(), 2u);
    // The file is named after the day of the appointment, 22 December.
    EXPECT_EQ(parts[0].fileName, u"raport-2026-12-22.pdf"_s);
    EXPECT_EQ(parts[0].contentType, "application/pdf");
    EXPECT_EQ(parts[0].data, "%PDF-fake");
    EXPECT_EQ(parts[1].name, "purpose");
    EXPECT_EQ(parts[1].data, "document");
    // The document is dated with the day it was made, 15 December, while its title carries the day
    // of the visit. The conditions sent are the linked ones.
    expectSent(server.requests()[1], "POST", "/history/documents", "",
               R"({"title":"Report for Dr. Sorin Matei · Dec 22, 2026","document_type":"report",)"
               R"("document_date":"2026-12-15","attachments":[91],"condition_ids":[1022],)"
               R"("event_id":3208})");
}

TEST_F(ReportStepsTest, WithoutLinkedConditionsNoneAreSent) {
    answer("POST", u"/media/upload"_s, R"({"id":92})", 201);
    answer("POST", u"/history/documents"_s, R"({"id":611,"title":"R"})", 201);
    CalendarScheduledEvent event = parsed(kCardiology);
    // The condition is still handed to `create()` below, but it is no longer linked, so it must
    // reach neither the sections nor the body.
    event.conditionIds.clear();
    // Without a practitioner the title falls back to the appointment's own: "Report for Control
    // cardiologic".
    event.details.practitioner.reset();
    syncWait(AppointmentReport::create(services("%PDF-fake"), event,
                                       {linkedCondition(1022, u"Sarcină"_s)},
                                       event.startTime.addDays(-30), event.startTime));
    ASSERT_EQ(sections.size(), 1u);
    // `condition_ids` is left out of the body altogether; an empty list is not sent.
    expectSent(
        server.requests()[1], "POST", "/history/documents", "",
        R"({"title":"Report for Control cardiologic · Dec 22, 2026","document_type":"report",)"
        R"("document_date":"2026-12-15","attachments":[92],"event_id":3208})");
}

namespace {

// Adds the documents panel on top of the report's steps. Listing, linking and saving use the
// scripted server, while conditions, clock and opening of files are supplied here.
class PanelTest : public ReportStepsTest {
protected:
    AppointmentDocumentsState::Services panelServices(QByteArray pdf) {
        AppointmentDocumentsState::Services s = AppointmentDocumentsState::server();
        s.report = services(std::move(pdf));
        s.conditions = []() -> QCoro::Task<std::vector<ConditionEntry>> {
            co_return std::vector<ConditionEntry>{linkedCondition(1022, u"Sarcină"_s)};
        };
        // Records the address and accepts https alone, so an address with another scheme would be
        // reported as one that cannot be opened.
        s.open = [this](QUrl url) {
            opened.append(url);
            return url.scheme() == u"https";
        };
        // A week before the appointment of 22 December, so a proposed period has to end here and
        // not at the visit.
        s.now = [] { return QDateTime(QDate(2026, 12, 15), QTime(9, 0)); };
        return s;
    }

    // The ids in the order of the rows, so comparing them also checks where a document was put.
    QStringList ids(const AppointmentDocumentsState& panel) {
        QStringList out;
        for (const QVariant& row : panel.rows())
            out.append(row.toMap().value(u"id"_s).toString());
        return out;
    }

    QList<QUrl> opened;
};

// The panel's conditions, once the test lets them answer.
QCoro::Task<std::vector<ConditionEntry>>
heldConditions(std::shared_ptr<SharedCompletion> answered) {
    // The completion is a parameter and so lives in the coroutine's own frame. A lambda's captures
    // live in the lambda, which would be gone if the panel holding it were destroyed during this
    // wait.
    co_await answered->wait();
    co_return std::vector<ConditionEntry>{linkedCondition(1022, u"Sarcină"_s)};
}

// Document 5 has a file and a creation time. Document 6 is a report with neither, for the empty
// date and the failed opening.
constexpr const char* kListed = R"([
    {"id":5,"title":"EKG","document_type":"imaging","created_at":"2026-11-02T10:00:00Z",
     "attachments":[],"files":[{"document_id":"d5","url":"https://files.test/ekg.pdf",
     "content_type":"application/pdf"}]},
    {"id":6,"title":"Raport","document_type":"report","files":[]}])";

} // namespace

TEST_F(PanelTest, ItListsTheAppointmentsDocumentsAndOpensTheirFiles) {
    answer("GET", u"/history/documents"_s, kListed);
    AppointmentDocumentsState panel(panelServices("%PDF"));
    panel.show(parsed(kCardiology));
    // Loading is set within `show()`, so the panel does not pass for an empty one before the
    // answer comes.
    EXPECT_TRUE(panel.loading());
    QTRY_VERIFY(!panel.loading());
    // The appointment's id is the whole query.
    EXPECT_EQ(server.requests()[0].rawQuery, "event_id=3208");
    ASSERT_EQ(ids(panel), (QStringList{u"5"_s, u"6"_s}));
    const QVariantMap ekg = panel.rows()[0].toMap();
    const QVariantMap report = panel.rows()[1].toMap();
    // The entry has no document date, so the day it was created is shown, in local time.
    EXPECT_EQ(ekg.value(u"date"_s).toString(), u"Nov 2, 2026"_s);
    EXPECT_FALSE(ekg.value(u"report"_s).toBool());
    EXPECT_TRUE(report.value(u"report"_s).toBool());
    // A report is marked by its own flag and by the blue the appointment also uses.
    EXPECT_EQ(report.value(u"color"_s).value<QColor>(), QColor(0x25, 0x63, 0xEB));
    // With no date to show the row has an empty text rather than an invalid date.
    EXPECT_EQ(report.value(u"date"_s).toString(), QString());

    panel.open(5);
    QTRY_COMPARE(opened.size(), 1);
    EXPECT_EQ(opened[0], QUrl(u"https://files.test/ekg.pdf"_s));
    // No file at all: the user hears it cannot be opened.
    panel.open(6);
    QTRY_COMPARE(notices.count(), 1);
    EXPECT_EQ(notices[0][0].toString(), T()->apdOpenFailed());
}

TEST_F(PanelTest, AFailedListShowsAnEmptyOne) {
    answer("GET", u"/history/documents"_s, R"({"detail":"x"})", 500);
    AppointmentDocumentsState panel(panelServices("%PDF"));
    panel.show(parsed(kCardiology));
    QTRY_VERIFY(!panel.loading());
    EXPECT_TRUE(panel.rows().isEmpty());
    // A list that fails to load is shown as empty without a notice, unlike the failed actions in
    // the tests below.
    EXPECT_EQ(notices.count(), 0);
}

TEST_F(PanelTest, LinkingOffersOnlyOtherDocumentsAndUnlinkingSendsNull) {
    answer("GET", u"/history/documents"_s, kListed);
    AppointmentDocumentsState panel(panelServices("%PDF"));
    panel.show(parsed(kCardiology));
    QTRY_VERIFY(!panel.loading());

    // Forgets the requests made so far; the read for the picker asks the same path but needs
    // another list.
    server.reset();
    answer(
        "GET", u"/history/documents"_s,
        R"([{"id":5,"title":"EKG"},{"id":7,"title":"Scrisoare","files":[{"document_id":"d7","url":"https://f/7"}]}])");
    QSignalSpy offered(&panel, &AppointmentDocumentsState::pickOffered);
    panel.pickExisting();
    QTRY_COMPARE(offered.count(), 1);
    ASSERT_EQ(panel.offered().size(), 1);
    // Document 5 is already in the panel and is left out, so of 5 and 7 only 7 can be picked.
    EXPECT_EQ(panel.offered()[0].toMap().value(u"id"_s).toLongLong(), 7);

    answer("PATCH", u"/history/documents/7"_s, R"({"id":7,"title":"Scrisoare","event_id":3208})");
    panel.link(7);
    // The linked document goes to the front and the others keep their order.
    QTRY_COMPARE(ids(panel), (QStringList{u"7"_s, u"5"_s, u"6"_s}));
    expectSent(server.requests().back(), "PATCH", "/history/documents/7", "",
               R"({"event_id":3208})");
    EXPECT_EQ(notices.back()[0].toString(), T()->apdLinked());

    answer("PATCH", u"/history/documents/5"_s, R"({"id":5,"title":"EKG"})");
    panel.unlink(5);
    QTRY_COMPARE(ids(panel), (QStringList{u"7"_s, u"6"_s}));
    // The null has to be written out: a body without the key would not tell the server to clear
    // the link.
    expectSent(server.requests().back(), "PATCH", "/history/documents/5", "",
               R"({"event_id":null})");

    answer("PATCH", u"/history/documents/6"_s, R"({"detail":"x"})", 500);
    panel.unlink(6);
    QTRY_COMPARE(notices.back()[0].toString(), T()->dsNuAmPututSalvaModificarea());
    // Document 6 stays, as a row is removed only once the server has agreed.
    EXPECT_EQ(ids(panel), (QStringList{u"7"_s, u"6"_s}));
}

TEST_F(PanelTest, TheReportProposesThePeriodThenSavesTheDocumentFirst) {
    answer("GET", u"/history/documents"_s, "[]");
    AppointmentDocumentsState panel(panelServices("%PDF-fake"));
    panel.show(parsed(kCardiology));
    QTRY_VERIFY(!panel.loading());

    // The first visit shares contact 3011 though the name is spelled differently, so it matches.
    // The second has the same contact but starts together with the appointment and so is not an
    // earlier visit.
    answer("GET", u"/calendar/events"_s, R"([
        {"id":3306,"user_id":1,"created_at":"2026-07-01T08:00:00Z","updated_at":"2026-07-01T08:00:00Z","title":"Consult","category":"appointment","start_time":"2026-07-14T08:00:00Z",
         "practitioner":"Dr. S. Matei","care_contact_id":3011},
        {"id":3307,"user_id":1,"created_at":"2026-12-09T16:20:00Z","updated_at":"2026-12-09T16:20:00Z","title":"EKG","category":"appointment","start_time":"2026-12-22T08:00:00Z",
         "care_contact_id":3011}])");
    QSignalSpy asked(&panel, &AppointmentDocumentsState::periodRequested);
    panel.report();
    // Reading the earlier visits already counts as work; the text is cleared again when the period
    // is asked for.
    EXPECT_EQ(panel.busyText(), T()->apdGenerating());
    QTRY_COMPARE(asked.count(), 1);
    EXPECT_EQ(panel.busyText(), QString());
    // The appointment is ahead: the period ends now.
    EXPECT_EQ(panel.range().start, QDateTime(QDate(2026, 7, 14), QTime(11, 0)));
    EXPECT_EQ(panel.range().end, QDateTime(QDate(2026, 12, 15), QTime(9, 0)));
    EXPECT_EQ(panel.sheetLine(), T()->apdSinceLast(u"Jul 14, 2026"_s));
    // The last day on offer is the current one, 15 December, not the day of the appointment.
    EXPECT_EQ(panel.lastDay(), u"2026-12-15"_s);
    EXPECT_EQ(panel.firstDay(), u"2016-01-01"_s);

    // Lies after the period's end on the 15th, so both ends move to the 20th, from its first to
    // its last moment.
    panel.chooseFrom(u"2026-12-20"_s);
    EXPECT_EQ(panel.range().start, QDate(2026, 12, 20).startOfDay());
    EXPECT_EQ(panel.range().end, QDate(2026, 12, 20).endOfDay());

    answer("POST", u"/media/upload"_s, R"({"id":93})", 201);
    answer("POST", u"/history/documents"_s,
           R"({"id":612,"title":"Report","document_type":"report","event_id":3208})", 201);
    panel.generate();
    // The list began empty, and the saved report appears from the server's answer without the list
    // being read again.
    QTRY_COMPARE(ids(panel), QStringList{u"612"_s});
    EXPECT_EQ(panel.busyText(), QString());
    // The PDF is made for the period picked in the sheet, not for the one first proposed.
    EXPECT_EQ(period.first, QDate(2026, 12, 20).startOfDay());
    EXPECT_EQ(notices.back()[0].toString(), T()->apdReportSaved());
}

// Ioana's appointment seen in the family calendar while Ana is the active
// person: its documents are read and its report saved in Ioana's record.
TEST_F(PanelTest, AnotherPersonsAppointmentKeepsItsDocumentsWithThatPerson) {
    QString json = QString::fromUtf8(kCardiology);
    // Makes the event one of profile 102 by adding fields after the flag; the rest of the
    // appointment is unchanged.
    json.replace(u"\"is_confirmed\":false"_s,
                 u"\"is_confirmed\":false,\"is_own\":false,\"profile_id\":102,"
                 u"\"profile_name\":\"Ioana Popescu\""_s);
    const QByteArray utf8 = json.toUtf8();
    answer("GET", u"/history/documents"_s, "[]");
    AppointmentDocumentsState panel(panelServices("%PDF-fake"));
    panel.show(parsed(utf8.constData()));
    QTRY_VERIFY(!panel.loading());

    answer("POST", u"/media/upload"_s, R"({"id":94})", 201);
    answer("POST", u"/history/documents"_s,
           R"({"id":613,"title":"Report","document_type":"report","event_id":3208})", 201);
    // Called without `report()` before it, so no earlier visits need to be scripted. This test
    // sets no chosen person, unlike the next one, and the report goes through.
    panel.generate();
    QTRY_COMPARE(ids(panel), QStringList{u"613"_s});
    std::vector<QByteArray> documentCalls;
    // Picks out the calls to the documents and notes the person each was made for, with "none" for
    // a call without the header, so a missing header fails the comparison too.
    for (const auto& request : server.requests())
        if (request.path == u"/history/documents"_s)
            documentCalls.push_back(request.method + ' ' +
                                    request.header("X-Profile-Id").value_or("none"));
    EXPECT_EQ(documentCalls, (std::vector<QByteArray>{"GET 102", "POST 102"}));
}

// The report reads its health sections as the chosen person's, so another
// person's appointment is not given one made of the wrong record.
TEST_F(PanelTest, AReportOfAnotherPersonsAppointmentWaitsForThatPersonToBeChosen) {
    QString json = QString::fromUtf8(kCardiology);
    json.replace(u"\"is_confirmed\":false"_s,
                 u"\"is_confirmed\":false,\"is_own\":false,\"profile_id\":102,"
                 u"\"profile_name\":\"Ioana Popescu\""_s);
    const QByteArray utf8 = json.toUtf8();
    PatientProfile ana;
    ana.id = 101;
    ana.displayName = u"Ana"_s;
    // Ana, 101, is chosen while the event belongs to 102. This mismatch is what stops the report.
    ActiveProfileState::instance().setProfilesForTesting({ana}, ana);
    answer("GET", u"/history/documents"_s, "[]");
    AppointmentDocumentsState panel(panelServices("%PDF-fake"));
    panel.show(parsed(utf8.constData()));
    QTRY_VERIFY(!panel.loading());
    // Clears the read of the list, so the check for no requests covers `generate()` alone.
    server.reset();
    panel.generate();
    QTRY_COMPARE(notices.count(), 1);
    EXPECT_EQ(notices[0][0].toString(), T()->apdReportOtherPerson());
    EXPECT_TRUE(server.requests().empty()) << "nothing uploaded or saved";
    // The shared profile state is emptied again, or Ana would stay chosen for later tests.
    ActiveProfileState::instance().setProfilesForTesting({}, std::nullopt);
}

TEST_F(PanelTest, AFailedReportSaysSoAndLeavesTheListAsItWas) {
    answer("GET", u"/history/documents"_s, kListed);
    // The empty bytes make the PDF step throw.
    AppointmentDocumentsState panel(panelServices(QByteArray()));
    panel.show(parsed(kCardiology));
    QTRY_VERIFY(!panel.loading());
    // The earlier visits cannot be read: thirty days.
    answer("GET", u"/calendar/events"_s, R"({"detail":"x"})", 500);
    QSignalSpy asked(&panel, &AppointmentDocumentsState::periodRequested);
    panel.report();
    QTRY_COMPARE(asked.count(), 1);
    EXPECT_EQ(panel.sheetLine(), T()->apdLast30());
    // The end is 15 December 09:00 and the start 15 November 09:00. Bucharest changes no clock in
    // between, so 30 calendar days and 30 × 24 hours are the same here.
    EXPECT_EQ(panel.range().start, panel.range().end.addDays(-30));

    server.reset();
    panel.generate();
    QTRY_COMPARE(notices.count(), 1);
    EXPECT_EQ(notices[0][0].toString(), T()->apdReportFailed());
    // The busy text must go after a failure as well, or the panel would seem to be working on.
    EXPECT_EQ(panel.busyText(), QString());
    EXPECT_EQ(ids(panel), (QStringList{u"5"_s, u"6"_s}));
    // The PDF failed, so nothing was uploaded or created.
    EXPECT_TRUE(server.requests().empty());
}

TEST_F(PanelTest, APanelClosedWhileItsConditionsLoadMakesNoReport) {
    answer("GET", u"/history/documents"_s, kListed);
    // Held by the test, so the conditions answer at a chosen moment: after the panel is gone.
    auto answered = std::make_shared<SharedCompletion>();
    AppointmentDocumentsState::Services services = panelServices("%PDF");
    // Hands its shared pointer on as an argument, so the wait does not depend on this lambda,
    // which goes with the panel.
    services.conditions = [answered] { return heldConditions(answered); };
    auto panel = std::make_unique<AppointmentDocumentsState>(std::move(services));
    panel->show(parsed(kCardiology));
    QTRY_VERIFY(!panel->loading());
    panel->generate();
    // Shows that the report is really under way and waiting; otherwise closing the panel would
    // test nothing.
    ASSERT_EQ(panel->busyText(), T()->apdGenerating());
    // Destroys the panel while its coroutine is suspended. What resumes later must not touch it.
    panel.reset();
    server.reset();
    answered->complete();
    // Gives work queued by the completion a chance to run before checking that it did nothing.
    QCoreApplication::processEvents();
    // Still empty, so the PDF step was not reached; no request and no notice followed either.
    EXPECT_TRUE(sections.empty());
    EXPECT_TRUE(server.requests().empty());
    EXPECT_EQ(notices.count(), 0);
}

namespace {

// The panel with a picked file whose form it has asked for.
class NewDocumentTest : public PanelTest {
protected:
    // Opens the panel with a picker that returns `fileName`, waits for the list, starts adding
    // from a file and returns the fields of the form asked for. The panel is left with that form
    // open, so a test goes on with `submit()` or `cancel()`.
    QVariantMap formFor(const QString& fileName) {
        answer("GET", u"/history/documents"_s, "[]");
        AppointmentDocumentsState::Services services = panelServices("%PDF");
        services.add.pickFile = [fileName]() -> QCoro::Task<std::optional<PickedPayload>> {
            co_return PickedPayload{"%PDF-scan", fileName, u"application/pdf"_s};
        };
        panel = std::make_unique<AppointmentDocumentsState>(services);
        panel->show(parsed(kCardiology));
        if (!QTest::qWaitFor([&] { return !panel->loading(); }))
            ADD_FAILURE() << "the list did not load";
        // Drops the read of the list, so the requests a test counts begin with the picked file.
        server.reset();
        QSignalSpy asked(panel->adding(), &DocumentAddSession::formRequested);
        panel->adding()->fromFile();
        // The form may be asked for within `fromFile()` itself; waiting after that would run into
        // the timeout.
        if (asked.isEmpty() && !asked.wait())
            ADD_FAILURE() << "no form was asked for";
        return asked.isEmpty() ? QVariantMap() : asked[0][0].toMap();
    }

    // A member of the derived fixture is destroyed before those of its bases, so the panel goes
    // before the notices' spy and the recorded period that its services refer to.
    std::unique_ptr<AppointmentDocumentsState> panel;
};

} // namespace

TEST_F(NewDocumentTest, ANewDocumentIsSavedOnlyOnceItsFormIsConfirmed) {
    const QVariantMap form = formFor(u"scrisoare_medicala-dr-matei.pdf"_s);
    // The proposed title is the file's name without its extension, with underscores and hyphens
    // turned into spaces.
    EXPECT_EQ(form.value(u"title"_s).toString(), u"scrisoare medicala dr matei"_s);
    EXPECT_EQ(form.value(u"kind"_s).toInt(), int(DocKind::letter));
    // No date is proposed; the user gives one or leaves it out.
    EXPECT_EQ(form.value(u"date"_s).toString(), QString());
    EXPECT_EQ(form.value(u"conditionIds"_s).toList(), QVariantList())
        << "the appointment's conditions are offered, none is chosen";
    // Picking a file uploads nothing yet, so a form given up leaves no file behind on the server.
    EXPECT_TRUE(server.requests().empty());

    // A blank title keeps the form open and sends nothing.
    QSignalSpy saved(panel->adding(), &DocumentAddSession::formSaved);
    panel->adding()->submit(u"  "_s, int(DocKind::letter), {}, {}, {});
    EXPECT_EQ(notices.back()[0].toString(), T()->dfsDaIUnNumeDocumentului());
    EXPECT_TRUE(server.requests().empty());

    answer("POST", u"/media/upload"_s, R"({"id":94})", 201);
    answer("POST", u"/history/documents"_s,
           R"({"id":613,"title":"Scrisoare Dr. Matei","document_type":"letter","event_id":3208})",
           201);
    // The spaces around the title are trimmed before sending, as the body below shows.
    panel->adding()->submit(u" Scrisoare Dr. Matei "_s, int(DocKind::letter), u"2026-12-08"_s,
                            u"de dus la control"_s, QVariantList{1022});
    EXPECT_EQ(saved.count(), 0) << "the form waits for the answer";
    QTRY_COMPARE(ids(*panel), QStringList{u"613"_s});
    // Comes with the server's answer, once, and not from the blank title tried earlier.
    EXPECT_EQ(saved.count(), 1);
    ASSERT_EQ(server.requests().size(), 2u);
    // The bytes picked at the start are kept through the refused attempt and sent now.
    EXPECT_EQ(standin::formParts(server.requests()[0])[0].data, "%PDF-scan");
    // The kind `letter` goes to the server as "discharge_note". The attachment is the id from the
    // upload, and the condition is the one chosen in the form.
    expectSent(server.requests()[1], "POST", "/history/documents", "",
               R"({"title":"Scrisoare Dr. Matei","document_type":"discharge_note",)"
               R"("document_date":"2026-12-08","note":"de dus la control","attachments":[94],)"
               R"("condition_ids":[1022],"event_id":3208})");
}

TEST_F(NewDocumentTest, ScannedPagesBecomeOnePdfOfTheAppointment) {
    // Used here for a panel that is loaded and ready; its file is dropped by the `cancel()` that
    // follows.
    formFor(u"unused.pdf"_s);
    panel->adding()->cancel();
    DocumentScanSheetState sheet([]() -> QCoro::Task<QList<PickedPayload>> {
        co_return QList<PickedPayload>{{textPicture(u"1"_s), u"1.png"_s, u"image/png"_s},
                                       {textPicture(u"2"_s), u"2.png"_s, u"image/png"_s}};
    });
    sheet.start();
    // The picker here finishes without suspending, so both pages are in as soon as `start()`
    // returns.
    ASSERT_EQ(sheet.count(), 2);
    QSignalSpy asked(panel->adding(), &DocumentAddSession::formRequested);
    panel->adding()->fromScan(&sheet);
    // No wait is needed, as the form is asked for within `fromScan()`.
    ASSERT_EQ(asked.size(), 1);
    const QVariantMap form = asked[0][0].toMap();
    EXPECT_EQ(form.value(u"heading"_s).toString(), T()->dsDocumentulScanat());
    EXPECT_EQ(form.value(u"conditionIds"_s).toList(), QVariantList());

    answer("POST", u"/media/upload"_s, R"({"id":95})", 201);
    answer("POST", u"/history/documents"_s, R"({"id":614,"title":"Scan","event_id":3208})", 201);
    panel->adding()->submit(u"Scan"_s, int(DocKind::other), {}, {}, {});
    QTRY_COMPARE(ids(*panel), QStringList{u"614"_s});
    ASSERT_EQ(server.requests().size(), 2u);
    // Two pictures went in and the upload carries a PDF, sent once for both pages.
    const standin::FormPart file = standin::formParts(server.requests()[0])[0];
    EXPECT_EQ(file.contentType, "application/pdf");
    // The empty date, note and conditions are left out of the body instead of being sent as empty
    // values.
    expectSent(server.requests()[1], "POST", "/history/documents", "",
               R"({"title":"Scan","document_type":"other","attachments":[95],"event_id":3208})");
}

TEST_F(NewDocumentTest, ACancelledFormSavesNothing) {
    formFor(u"ekg.pdf"_s);
    panel->adding()->cancel();
    // A confirm arriving after the cancel has no file to save.
    panel->adding()->submit(u"EKG"_s, int(DocKind::imaging), {}, {}, {});
    // The late confirm must not leave the panel busy either, as no answer would come to end it.
    EXPECT_EQ(panel->busyText(), QString());

    // The next request is the only one the server sees.
    answer("GET", u"/history/documents"_s, "[]");
    QSignalSpy offered(panel.get(), &AppointmentDocumentsState::pickOffered);
    panel->pickExisting();
    QTRY_COMPARE(offered.count(), 1);
    // A request started by the late confirm would have been counted here next to the read of the
    // picker's list.
    ASSERT_EQ(server.requests().size(), 1u);
    EXPECT_EQ(server.requests()[0].method, "GET");
    EXPECT_TRUE(panel->rows().isEmpty());
}
