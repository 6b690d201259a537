// The appointment screen in a real window against the stand-in's demo
// family on a fixed day: the coming cardiology visit, a scheduled analysis
// and a visit the clinic made, light and dark, wide and narrow.
#include "core/url_launcher.h"
#include "features/calendar/appointment_documents_state.h"
#include "features/calendar/appointment_report.h"
#include "features/calendar/appointment_report_pdf.h"
#include "features/calendar/appointment_screen_state.h"
#include "features/documents/pdf_first_page_cache.h"
#include "l10n/current_locale.h"
#include "services/calendar_events_api.h"
#include "services/conditions_api.h"
#include "services/media_api.h"
#include "support/scene_items.h"
#include "support/standin_window.h"
#include "support/sync_wait.h"

#include <QFile>
#include <QProcess>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using namespace zivazivu;
using namespace std::chrono_literals;
using namespace Qt::StringLiterals;

namespace {

const QByteArray kAppointmentScreen =
    zivazivu::testing::mirroredScene({"Zivazivu.Features.Calendar"}, R"(
    function show(event: var): void { screen.openFor(event) }
    AppointmentScreen { id: screen })");

const QDateTime kAppointmentNow(QDate(2026, 12, 10), QTime(8, 0), Qt::UTC);
const QString kReferences = u"tests/features/calendar/reference"_s;

class AppointmentWindow : public zivazivu::testing::FixedDayWindow {
protected:
    AppointmentWindow()
        : FixedDayWindow(kAppointmentNow, "en") {}

    CalendarScheduledEvent titled(const QString& title) {
        const std::vector<CalendarScheduledEvent> events =
            zivazivu::testing::syncWait(CalendarEventsApi::getEvents(
                kAppointmentNow, kAppointmentNow.addDays(40), std::nullopt, EventScope::account));
        for (const CalendarScheduledEvent& event : events)
            if (event.title == title)
                return event;
        ADD_FAILURE() << "no event " << title.toStdString();
        return {};
    }

    // Opens the screen on the event; true once its reads have settled.
    bool show(const CalendarScheduledEvent& event, int width) {
        scene.open(kAppointmentScreen, {width, 1000});
        QMetaObject::invokeMethod(scene.root(), "show",
                                  Q_ARG(QVariant, QVariant::fromValue(event)));
        auto* screen = scene.root()->findChild<AppointmentScreenState*>();
        auto* docs = scene.root()->findChild<AppointmentDocumentsState*>();
        const bool settled = screen && docs && scene.settleUntil([&] {
            return !event.details.careContactId || !screen->phone().isEmpty();
        }) && scene.settleUntil([&] { return !screen->editable() || !docs->loading(); });
        scene.settle(2s);
        return settled;
    }

    // Makes the appointment's report over the period proposed; true once
    // it is saved among the appointment's documents.
    bool generateReport(AppointmentDocumentsState& docs) {
        QSignalSpy period(&docs, &AppointmentDocumentsState::periodRequested);
        docs.report();
        if (!scene.settleUntil([&] { return period.count() == 1; }))
            return false;
        const std::size_t before = docs.documents().size();
        docs.generate();
        return scene.settleUntil(
            [&] { return docs.documents().size() > before && docs.busyText().isEmpty(); }, 60s);
    }

    void shootBoth(const QString& name) {
        scene.shootAndCompare(name, kReferences);
        scene.setDark(true);
        scene.settle();
        scene.shootAndCompare(name + u"_dark"_s, kReferences);
        scene.setDark(false);
    }
};

TEST_F(AppointmentWindow, TheCardiologyVisitWithItsDoctorsPhone) {
    const CalendarScheduledEvent visit = titled(u"Control cardiologic"_s);
    for (const int width : {1000, 400}) {
        SCOPED_TRACE(width);
        ASSERT_TRUE(show(visit, width));
        auto* screen = scene.root()->findChild<AppointmentScreenState*>();
        EXPECT_EQ(screen->phone(), u"+40 (21) 555-0142"_s);
        EXPECT_TRUE(screen->editable());
        EXPECT_FALSE(screen->confirmed());
        EXPECT_EQ(screen->priceLabel(), u"350 lei"_s);
        shootBoth(u"appointment_%1"_s.arg(width));
    }
    EXPECT_EQ(scene.warnings(), "");
}

TEST_F(AppointmentWindow, AScheduledAnalysisAndAClinicMadeVisit) {
    const struct {
        QString title;
        QString name;
        bool editable;
    } cases[] = {{u"Analize: TSH și FT4"_s, u"analysis"_s, true},
                 {u"Ecografie tiroidiană"_s, u"clinic"_s, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        const CalendarScheduledEvent event = titled(c.title);
        for (const int width : {1000, 400}) {
            ASSERT_TRUE(show(event, width));
            auto* screen = scene.root()->findChild<AppointmentScreenState*>();
            EXPECT_EQ(screen->editable(), c.editable);
            shootBoth(u"appointment_%1_%2"_s.arg(c.name).arg(width));
        }
    }
    EXPECT_EQ(scene.warnings(), "");
}

// The text of a PDF, as pdftotext reads it.
QString pdfText(const QByteArray& pdf) {
    QTemporaryDir folder;
    const QString path = folder.filePath(u"raport.pdf"_s);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(pdf);
    file.close();
    QProcess process;
    process.start(u"pdftotext"_s, {u"-raw"_s, path, u"-"_s});
    EXPECT_TRUE(process.waitForFinished(60000));
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    return QString::fromUtf8(process.readAllStandardOutput()).simplified();
}

// The doctor changed in the editor, then the report made in the same
// opening: it names the new doctor.
TEST_F(AppointmentWindow, TheReportNamesTheDoctorAsJustEdited) {
    CalendarScheduledEvent visit = titled(u"Control cardiologic"_s);
    ASSERT_TRUE(show(visit, 440));
    auto* screen = scene.root()->findChild<AppointmentScreenState*>();
    auto* docs = scene.root()->findChild<AppointmentDocumentsState*>();
    visit.details.practitioner = u"Dr. Ioana Radu"_s;
    screen->edited(QVariant::fromValue(visit));

    ASSERT_TRUE(generateReport(*docs));
    const MedicalDocumentEntry& report = docs->documents().front();
    EXPECT_TRUE(report.title.contains(u"Dr. Ioana Radu"_s)) << report.title.toStdString();
    ASSERT_EQ(report.attachments.size(), 1u);
    const UploadedMedia media =
        zivazivu::testing::syncWait(MediaApi::getMedia(report.attachments[0]));
    const std::optional<QByteArray> pdf =
        zivazivu::testing::syncWait(fetchPdf(QUrl(media.url)), 30s);
    ASSERT_TRUE(pdf);
    const QString text = pdfText(*pdf);
    // The appointment's card; the care team further on still lists Dr. Matei.
    EXPECT_TRUE(text.contains(u"Dr. Ioana Radu Cardiologie · Clinica Inima Vie · Palpitații"_s))
        << text.toStdString();
}

// A report saved to the appointment opens from its row, through the one
// launcher, on the file the server keeps.
TEST_F(AppointmentWindow, ASavedReportsRowOpensItsReport) {
    QList<QUrl> opened;
    UrlLauncher::setOpener([&](const QUrl& url) {
        opened.append(url);
        return true;
    });
    const CalendarScheduledEvent visit = titled(u"Control cardiologic"_s);
    ASSERT_TRUE(show(visit, 440));
    auto* docs = scene.root()->findChild<AppointmentDocumentsState*>();
    ASSERT_TRUE(generateReport(*docs));
    // The period sheet closes as its own button would close it.
    for (QObject* each : scene.view().contentItem()->findChildren<QObject*>())
        if (QByteArrayView(each->metaObject()->className()).startsWith("AppointmentPeriodSheet"))
            QMetaObject::invokeMethod(each, "close");
    scene.settle(2s);
    const MedicalDocumentEntry report = docs->documents().front();
    ASSERT_EQ(report.attachments.size(), 1u);
    const UploadedMedia media =
        zivazivu::testing::syncWait(MediaApi::getMedia(report.attachments[0]));

    QQuickItem* row = zivazivu::testing::findSceneItem(
        scene.view(), u"appointmentDoc-"_s + QString::number(report.id),
        zivazivu::testing::SceneSearch::shownOnly);
    ASSERT_TRUE(row);
    // Scrolled into view, as a person would.
    QQuickItem* flick = row->parentItem();
    while (flick && !flick->inherits("QQuickFlickable"))
        flick = flick->parentItem();
    ASSERT_TRUE(flick);
    const qreal rowTop = row->mapToItem(flick, QPointF(0, 0)).y();
    flick->setProperty("contentY",
                       flick->property("contentY").toReal() + rowTop - flick->height() / 2);
    scene.settle();
    const QPointF middle = row->mapToScene(QPointF(row->width() / 3, row->height() / 2));
    ASSERT_LT(middle.y(), scene.view().height());
    QTest::mouseClick(&scene.view(), Qt::LeftButton, {}, middle.toPoint());
    ASSERT_TRUE(scene.settleUntil([&] { return !opened.isEmpty(); }));
    EXPECT_EQ(opened, QList<QUrl>{QUrl(media.url)});
    UrlLauncher::setOpener(nullptr);
    EXPECT_EQ(scene.warnings(), "");
}

// The report for the doctor as the stand-in's record makes it, read back
// with pdftotext: the appointment's own sections come before the report.
TEST_F(AppointmentWindow, TheReportForTheDoctorOpensWithTheAppointment) {
    CurrentLocale::set(u"ro"_s, u"RO"_s);
    const CalendarScheduledEvent visit = titled(u"Control cardiologic"_s);
    const std::vector<ConditionEntry> conditions =
        zivazivu::testing::syncWait(ConditionsApi::list());
    const QDateTime start = kAppointmentNow.addDays(-60);
    const QByteArray pdf = zivazivu::testing::syncWait(
        appointmentReportPdf(appointmentReportSections(visit, conditions, u"ro"_s), start,
                             kAppointmentNow),
        60s);
    QTemporaryDir folder;
    const QString path = folder.filePath(u"raport.pdf"_s);
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(pdf);
    }
    const auto read = [](const QString& tool, const QStringList& arguments) {
        QProcess process;
        process.start(tool, arguments);
        EXPECT_TRUE(process.waitForFinished(60000));
        EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
        return QString::fromUtf8(process.readAllStandardOutput()).simplified();
    };
    const QString text = read(u"pdftotext"_s, {u"-raw"_s, path, u"-"_s});
    const QString info = read(u"pdfinfo"_s, {u"-enc"_s, u"UTF-8"_s, path});

    // The doctor reads the period's own dates, in the hero and in the title,
    // with the year both share written once (the text tool reads the thin
    // spaces about the dash as plain ones).
    const QString period = u"11 oct. – 10 dec. 2026"_s;
    EXPECT_TRUE(text.contains(u"Perioadă: "_s + period)) << text.toStdString();
    EXPECT_TRUE(info.contains(u"Title: Raport · "_s + period)) << info.toStdString();
    EXPECT_FALSE(text.contains(u"Personalizat"_s)) << text.toStdString();
    for (const QString& expected :
         {u"Programarea"_s, u"Dr. Sorin Matei"_s, u"Cardiologie · Clinica Inima Vie"_s,
          u"Palpitații seara, de vreo trei săptămâni."_s, u"Afecțiuni legate"_s, u"Sarcină"_s})
        EXPECT_TRUE(text.contains(expected)) << expected.toStdString() << "\n"
                                             << text.toStdString();
    // In detail, the appointment's card is the first, ahead of the record's sections.
    const qsizetype visitCard = text.indexOf(u"Dr. Sorin Matei"_s);
    for (const QString& later : {u"Simptome"_s, u"Medicamente"_s})
        EXPECT_LT(visitCard, text.lastIndexOf(later)) << later.toStdString();
    EXPECT_FALSE(text.contains(u"Conversații"_s)) << text.toStdString();
}

} // namespace
