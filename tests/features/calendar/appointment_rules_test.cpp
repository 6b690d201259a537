// The appointment screen's rules that need no server: its texts, the
// report period with the same-doctor match, the period sheet's picks, the
// document list's additions, the launcher's entries and the drawings.
#include "core/deployment_settings.h"
#include "core/url_launcher.h"
#include "features/appointments/maps_uri.h"
#include "features/calendar/appointment_documents_state.h"
#include "features/calendar/appointment_drawings.h"
#include "features/calendar/appointment_report.h"
#include "features/calendar/appointment_texts.h"
#include "l10n/current_locale.h"
#include "l10n/t.h"
#include "support/scoped_time_zone.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

using namespace zivazivu;
using namespace zivazivu::testing;
using namespace Qt::StringLiterals;

namespace {

// A local time fixed in the calendar; the cases below count their days back from it, so results do
// not depend on when the tests run.
const QDateTime kVisit(QDate(2026, 12, 22), QTime(10, 0));

// The defaults give an appointment with neither practitioner nor care contact. A null
// `practitioner` leaves the optional unset, which differs from passing an empty text.
CalendarScheduledEvent visit(qint64 id, QDateTime start, const char* title,
                             const char* practitioner = nullptr,
                             std::optional<qint64> contact = std::nullopt,
                             EventCategory category = EventCategory::appointment) {
    CalendarScheduledEvent event;
    event.id = id;
    event.title = QString::fromUtf8(title);
    event.category = category;
    event.startTime = std::move(start);
    if (practitioner)
        event.details.practitioner = QString::fromUtf8(practitioner);
    event.details.careContactId = contact;
    return event;
}

ConditionEntry condition(qint64 id, const QString& name) {
    ConditionEntry entry;
    entry.id = id;
    entry.name = name;
    return entry;
}

// The locale is shared by the whole process. The destructor sets Romanian rather than whatever was
// there before, so tests after this fixture start from "ro".
class EnglishTexts : public ::testing::Test {
protected:
    EnglishTexts() { CurrentLocale::set(QLocale(u"en"_s)); }
    ~EnglishTexts() override { CurrentLocale::set(QLocale(u"ro"_s)); }
};

} // namespace

// Each case gives an appointment, its candidate visits and the current time, and expects the visit
// the period starts from. Care contacts decide when both sides have one; otherwise practitioners
// are compared, and titles when the appointment has no practitioner. Without a match the period is
// the 30 days before its end.
TEST(AppointmentReportPeriod, TheLatestEarlierVisitToTheSameDoctorStartsIt) {
    const CalendarScheduledEvent appointment =
        visit(1, kVisit, "Control cardiologic", "Dr. Sorin Matei", 3011);
    // One day before the visit, used as the current time so that the appointment still lies ahead.
    const QDateTime past = kVisit.addDays(-1);
    // Matches by contact and name and is the nearest visit before the appointment but for its
    // `mirrorSource`, so that field alone must keep it out.
    CalendarScheduledEvent mirror =
        visit(20, kVisit.addDays(-3), "Control cardiologic", "Dr. Sorin Matei", 3011);
    mirror.mirrorSource = u"symptom"_s;
    // A default `QDateTime` is invalid: it cannot be ordered among the visits nor start a period,
    // however well the doctor matches.
    CalendarScheduledEvent noStart =
        visit(21, QDateTime(), "Control cardiologic", "Dr. Sorin Matei", 3011);
    const struct {
        const char* name;
        CalendarScheduledEvent event;
        std::vector<CalendarScheduledEvent> earlier;
        QDateTime now;
        // The id of the visit expected to start the period, or nothing where the 30 days apply.
        // With contact 3011 at 200 and at 50 days back, visit 3 is expected, 50 days back.
        std::optional<qint64> since;
        // The fallback is 30 × 86,400 = 2,592,000 seconds. Rows written with `addDays(-30)` mean
        // the same moment as long as the local zone changes no clock between late November and the
        // visit.
        QDateTime start;
        // Equals `now` in each row: either the current time is the visit's own start, or it lies a
        // day earlier and cuts the period there.
        QDateTime end;
    } cases[] = {
        {"the same care contact wins over a differently spelled name",
         appointment,
         {visit(2, kVisit.addDays(-160), "Consult", "Dr. S. Matei", 3011),
          visit(3, kVisit.addDays(-400), "Consult", "Dr. Sorin Matei")},
         kVisit,
         2,
         kVisit.addDays(-160),
         kVisit},
        {"of two with the same contact the later one",
         appointment,
         {visit(2, kVisit.addDays(-200), "A", "Dr. X", 3011),
          visit(3, kVisit.addDays(-50), "B", "Dr. Y", 3011)},
         kVisit,
         3,
         kVisit.addDays(-50),
         kVisit},
        {"another care contact never matches, whatever the name",
         appointment,
         {visit(2, kVisit.addDays(-20), "Control cardiologic", "Dr. Sorin Matei", 3004)},
         kVisit,
         std::nullopt,
         kVisit.addDays(-30),
         kVisit},
        {"without a contact on one side, practitioners ignoring case and spaces",
         appointment,
         {visit(2, kVisit.addDays(-40), "Consult", "  DR. SORIN MATEI ")},
         kVisit,
         2,
         kVisit.addDays(-40),
         kVisit},
        {"an empty practitioner falls back to the titles",
         visit(1, kVisit, "Control cardiologic"),
         {visit(2, kVisit.addDays(-10), " control CARDIOLOGIC", "Dr. Sorin Matei"),
          visit(3, kVisit.addDays(-5), "Altceva")},
         kVisit,
         2,
         kVisit.addDays(-10),
         kVisit},
        {"an empty title matches nothing",
         visit(1, kVisit, "  "),
         {visit(2, kVisit.addDays(-10), "")},
         kVisit,
         std::nullopt,
         kVisit.addDays(-30),
         kVisit},
        {"an analysis at the same laboratory counts",
         visit(1, kVisit, "Analize", nullptr, std::nullopt, EventCategory::analysis),
         {visit(2, kVisit.addDays(-90), "Analize", nullptr, std::nullopt, EventCategory::analysis)},
         kVisit,
         2,
         kVisit.addDays(-90),
         kVisit},
        {"mirrors, other categories and visits without a start never count",
         appointment,
         {mirror,
          visit(22, kVisit.addDays(-4), "Control cardiologic", "Dr. Sorin Matei", 3011,
                EventCategory::medication),
          noStart},
         kVisit,
         std::nullopt,
         kVisit.addDays(-30),
         kVisit},
        {"the same start and the event itself are excluded",
         appointment,
         {visit(2, kVisit, "EKG", "Dr. Sorin Matei", 3011),
          visit(1, kVisit.addDays(-2), "Control cardiologic", "Dr. Sorin Matei", 3011)},
         kVisit,
         std::nullopt,
         kVisit.addDays(-30),
         kVisit},
        {"thirty days of 24 hours without an earlier visit",
         appointment,
         {},
         kVisit,
         std::nullopt,
         kVisit.addSecs(-2'592'000),
         kVisit},
        {"a future appointment ends now",
         appointment,
         {},
         past,
         std::nullopt,
         past.addSecs(-2'592'000),
         past},
        {"on equal starts the first met stays",
         appointment,
         {visit(2, kVisit.addDays(-7), "A", "Dr. Sorin Matei", 3011),
          visit(3, kVisit.addDays(-7), "B", "Dr. Sorin Matei", 3011)},
         kVisit,
         2,
         kVisit.addDays(-7),
         kVisit},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const AppointmentReportPeriod period = appointmentReportPeriod(c.event, c.earlier, c.now);
        // Compares ids as optionals, so a visit found where none is expected fails like a wrong
        // one, and an empty `since` is not dereferenced.
        EXPECT_EQ(period.since ? std::optional<qint64>(period.since->id) : std::nullopt, c.since);
        EXPECT_EQ(period.start, c.start);
        EXPECT_EQ(period.end, c.end);
    }
}

TEST(AppointmentReportPeriod, NormalisingTrimsAndLowersAndNoTextIsEmpty) {
    // Spaces go at the ends; the one inside the name stays.
    EXPECT_EQ(normalizedName(u"  Dr. ANA  "_s), u"dr. ana"_s);
    // A missing name and a blank one both end up empty. Two empty names would compare equal, which
    // is why the period needs its own rule that an empty title matches nothing.
    EXPECT_EQ(normalizedName(std::nullopt), QString());
}

// Builds the sections twice from one event: first with a linked condition and no practitioner,
// then without conditions but with the practitioner's details filled in.
TEST_F(EnglishTexts, TheAppointmentSectionLeadsAndConditionsFollowOnlyWhenLinked) {
    // The spaces around the title are there to be trimmed. With no practitioner, this title names
    // the item.
    CalendarScheduledEvent event = visit(7, kVisit, " Control ", nullptr);
    event.notes = u"  Palpitații  "_s;
    // Only 1022 is linked, so 1020, though passed in the list, must not reach the report.
    event.conditionIds = {1022};
    const std::vector<ConditionEntry> conditions{condition(1020, u"Hipotiroidism"_s),
                                                 condition(1022, u"Sarcină"_s)};

    std::vector<ReportSection> sections = appointmentReportSections(event, conditions, u"en"_s);
    // Asserted before the sections are indexed, since reading past the end of a vector is
    // undefined.
    ASSERT_EQ(sections.size(), 2u);
    EXPECT_EQ(sections[0].key, u"appointment"_s);
    EXPECT_EQ(sections[0].title, u"The appointment"_s);
    ASSERT_EQ(sections[0].items.size(), 1u);
    EXPECT_EQ(sections[0].items[0].title, u"Control"_s);
    EXPECT_EQ(sections[0].items[0].date, u"Dec 22, 2026"_s);
    // With neither specialty nor organisation the subtitle is empty text.
    EXPECT_EQ(sections[0].items[0].subtitle, QString());
    EXPECT_EQ(sections[0].items[0].note, u"Palpitații"_s);
    EXPECT_EQ(sections[1].key, u"conditions"_s);
    ASSERT_EQ(sections[1].items.size(), 1u);
    EXPECT_EQ(sections[1].items[0].title, u"Sarcină"_s);

    // With the link gone the whole conditions section disappears; it is not left behind empty.
    event.conditionIds.clear();
    // A note of spaces counts as no note: the last check expects the optional unset, not an empty
    // text.
    event.notes = u"   "_s;
    event.details.practitioner = u"Dr. Sorin Matei"_s;
    event.details.specialty = u"Cardiologie"_s;
    event.details.organization = u"Clinica Inima Vie"_s;
    sections = appointmentReportSections(event, conditions, u"en"_s);
    ASSERT_EQ(sections.size(), 1u);
    // The practitioner now takes the place of the event's title, and specialty and organisation
    // share the subtitle.
    EXPECT_EQ(sections[0].items[0].title, u"Dr. Sorin Matei"_s);
    EXPECT_EQ(sections[0].items[0].subtitle, u"Cardiologie · Clinica Inima Vie"_s);
    EXPECT_FALSE(sections[0].items[0].note.has_value());
}

TEST_F(EnglishTexts, TheScreenNamesWhoWhenAndHowLong) {
    // Set before the events are built, because a local `QDateTime` takes its instant from the zone
    // in force.
    const ScopedTimeZone zone("Europe/Bucharest");
    // Builds one appointment at 10:00. A null text leaves its detail unset while "" sets an empty
    // one, so the cases can tell missing from blank.
    auto event = [](EventCategory category, const char* practitioner, const char* specialty,
                    const char* organization, std::optional<int> minutes) {
        CalendarScheduledEvent e = visit(1, QDateTime(QDate(2026, 12, 22), QTime(10, 0)), "T",
                                         practitioner, std::nullopt, category);
        if (specialty)
            e.details.specialty = QString::fromUtf8(specialty);
        if (organization)
            e.details.organization = QString::fromUtf8(organization);
        // Tests whether a length was given, not its value: 0 still sets an end equal to the start
        // and -30 sets one before it.
        if (minutes)
            e.endTime = e.startTime.addSecs(*minutes * 60);
        return e;
    };
    const auto t = T();
    const auto appointment = EventCategory::appointment;
    const auto analysis = EventCategory::analysis;
    const struct {
        const char* name;
        CalendarScheduledEvent event;
        // The practitioner, else the organisation, else a word for the category. A practitioner of
        // spaces counts as missing, as the laboratory case shows.
        QString person;
        // Specialty and organisation, leaving out what is blank. An organisation already used as
        // the name is not repeated here, so alone it gives the category's fallback.
        QString subtitle;
        // The end is shown whenever there is one, even at or before the start: -30 minutes reads
        // 10:00 – 09:30.
        QString time;
        // A length needs an end after the start; otherwise the plain word for time stands in. 45
        // is told in minutes, 60 and 120 in hours, and 135 = 2 × 60 + 15 in both.
        QString duration;
    } cases[] = {
        {"nothing known", event(appointment, nullptr, nullptr, nullptr, std::nullopt), t->asMedic(),
         t->asConsultatie(), u"10:00"_s, t->time()},
        {"an analysis knows nothing", event(analysis, nullptr, nullptr, nullptr, 0),
         t->asLaborator(), t->asAnalizeProgramate(), u"10:00 – 10:00"_s, t->time()},
        {"the organisation is the name without a practitioner",
         event(appointment, nullptr, "Cardiologie", "Clinica Inima Vie", 45),
         u"Clinica Inima Vie"_s, u"Cardiologie"_s, u"10:00 – 10:45"_s, t->plMinutes(45)},
        {"the organisation alone leaves the fallback subtitle",
         event(analysis, "  ", nullptr, "Laborator Carpați", 60), u"Laborator Carpați"_s,
         t->asAnalizeProgramate(), u"10:00 – 11:00"_s, u"1 hour"_s},
        {"a practitioner with both",
         event(appointment, "Dr. Sorin Matei", "Cardiologie", "Clinica Inima Vie", 120),
         u"Dr. Sorin Matei"_s, u"Cardiologie · Clinica Inima Vie"_s, u"10:00 – 12:00"_s,
         t->plHours(2)},
        {"a practitioner with the organisation only",
         event(appointment, "Dr. Sorin Matei", "", "Clinica Inima Vie", 135), u"Dr. Sorin Matei"_s,
         u"Clinica Inima Vie"_s, u"10:00 – 12:15"_s, u"2 h 15 min"_s},
        {"an end before the start", event(appointment, nullptr, nullptr, nullptr, -30),
         t->asMedic(), t->asConsultatie(), u"10:00 – 09:30"_s, t->time()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(AppointmentTexts::personName(c.event), c.person);
        EXPECT_EQ(AppointmentTexts::personSubtitle(c.event), c.subtitle);
        EXPECT_EQ(AppointmentTexts::timeLine(c.event), c.time);
        EXPECT_EQ(AppointmentTexts::durationLine(c.event), c.duration);
    }
    // The table compares the lengths with these same helpers, so their English wording is pinned
    // here once.
    EXPECT_EQ(t->plMinutes(45), u"45 minutes"_s);
    EXPECT_EQ(t->plHours(2), u"2 hours"_s);
}

// The language is passed to each call by its tag, so the dates must follow that tag and not the
// English set by the fixture.
TEST_F(EnglishTexts, TheDateLineLosesTheMonthsDotInTheLanguagesOrderAndTheWeekdayItsLowerCase) {
    const ScopedTimeZone zone("Europe/Bucharest");
    // September is abbreviated with a dot in several of these languages, which makes it a telling
    // month for the rule.
    const CalendarScheduledEvent event = visit(1, QDateTime(QDate(2026, 9, 22), QTime(10, 0)), "T");
    const struct {
        const char* tag;
        // Only the dot after the month goes. German keeps the one after the day in "22. Sept
        // 2026", and Hungarian those after the year and the day.
        const char* date;
        // Languages that write weekdays in lower case still get a capital here, as in "Marți" and
        // "Mardi"; Japanese and Arabic have no case to change.
        const char* weekday;
    } cases[] = {
        {"en", "Sep 22, 2026", "Tuesday"},    {"ro_RO", "22 sept 2026", "Marți"},
        {"fr", "22 sept 2026", "Mardi"},      {"de", "22. Sept 2026", "Dienstag"},
        {"hu", "2026. szept 22.", "Kedd"},    {"ja", "2026年9月22日", "火曜日"},
        {"ar", "22 سبتمبر 2026", "الثلاثاء"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tag);
        EXPECT_EQ(AppointmentTexts::dateLine(event, QString::fromUtf8(c.tag)),
                  QString::fromUtf8(c.date));
        EXPECT_EQ(AppointmentTexts::weekdayLine(event, QString::fromUtf8(c.tag)),
                  QString::fromUtf8(c.weekday));
    }
}

TEST_F(EnglishTexts, TheAccentAndTheClinicNoteFollowTheEvent) {
    CalendarScheduledEvent event = visit(1, kVisit, "T");
    // The accent depends on the category: blue here, cyan once the same event becomes an analysis
    // below.
    EXPECT_EQ(AppointmentTexts::accent(event), QColor(0x25, 0x63, 0xEB));
    EXPECT_EQ(AppointmentTexts::title(event), T()->asProgramare());
    // Without an organisation the note speaks of a clinic in general. Only the beginning is
    // compared, leaving the rest of the sentence free.
    EXPECT_TRUE(
        AppointmentTexts::clinicNote(event).startsWith(u"Appointment made by clinic through"_s));
    event.category = EventCategory::analysis;
    event.details.organization = u"Policlinica Zivazivu Platform"_s;
    EXPECT_EQ(AppointmentTexts::accent(event), QColor(0x06, 0xB6, 0xD4));
    EXPECT_EQ(AppointmentTexts::title(event), T()->rsAnalize());
    EXPECT_TRUE(AppointmentTexts::clinicNote(event).startsWith(
        u"Appointment made by Policlinica Zivazivu Platform through"_s));
}

// A pick moves one end of the period to the start or the end of the chosen day. If that would put
// the ends in the wrong order, both are set to that one day.
TEST(ReportPeriodPicks, TheDayPickedIsAlwaysWhollyInside) {
    const QDate day(2026, 12, 1);
    // Neither end lies on a day's boundary, so an end that a pick leaves alone can be told by its
    // 09:00 or 10:00.
    const ReportDates initial{QDateTime(QDate(2026, 11, 20), QTime(9, 0)),
                              QDateTime(QDate(2026, 12, 10), QTime(10, 0))};
    const struct {
        const char* name;
        // True picks the first day, false the last.
        bool from;
        QDate picked;
        QDateTime start;
        // Picking 15 December as the first day passes the end on the 10th, so the period becomes
        // the 15th alone. Picking the 10th itself gives 00:00 to 10:00, still in order, so the old
        // end stays.
        QDateTime end;
    } cases[] = {
        {"from inside keeps the end", true, day, day.startOfDay(), initial.end},
        {"to inside keeps the start", false, day, initial.start, day.endOfDay()},
        {"from after the end makes the picked day whole", true, QDate(2026, 12, 15),
         QDate(2026, 12, 15).startOfDay(), QDate(2026, 12, 15).endOfDay()},
        {"to before the start makes the picked day whole", false, QDate(2026, 11, 2),
         QDate(2026, 11, 2).startOfDay(), QDate(2026, 11, 2).endOfDay()},
        {"from on the end's day keeps the end", true, QDate(2026, 12, 10),
         QDate(2026, 12, 10).startOfDay(), initial.end},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const ReportDates range =
            c.from ? pickReportFrom(initial, c.picked) : pickReportTo(initial, c.picked);
        EXPECT_EQ(range.start, c.start);
        EXPECT_EQ(range.end, c.end);
    }
    // Pins the last moment of a day, which the expected ends above rely on: the period ends on the
    // day's last millisecond, not at the next midnight.
    EXPECT_EQ(day.endOfDay().time(), QTime(23, 59, 59, 999));
}

TEST(AppointmentDocumentList, AnAddedDocumentIsListedOnceAndFirst) {
    auto entry = [](qint64 id, const char* title) {
        MedicalDocumentEntry e;
        e.id = id;
        e.title = QString::fromUtf8(title);
        return e;
    };
    // Keeps the title beside the id, so a replaced entry can be told from the old one under the
    // same id.
    auto ids = [](const std::vector<MedicalDocumentEntry>& list) {
        std::vector<std::pair<qint64, QString>> out;
        for (const MedicalDocumentEntry& e : list)
            out.emplace_back(e.id, e.title);
        return out;
    };
    const std::vector<MedicalDocumentEntry> list{entry(1, "a"), entry(2, "b"), entry(3, "c")};
    using Ids = std::vector<std::pair<qint64, QString>>;
    // A new id goes to the front and the others keep their order.
    EXPECT_EQ(ids(withAdded(list, entry(4, "d"))),
              (Ids{{4, u"d"_s}, {1, u"a"_s}, {2, u"b"_s}, {3, u"c"_s}}));
    // Id 2 is already listed: the old entry is dropped and the new one, titled "b2", takes the
    // front, so the list still has three entries.
    EXPECT_EQ(ids(withAdded(list, entry(2, "b2"))), (Ids{{2, u"b2"_s}, {1, u"a"_s}, {3, u"c"_s}}));
    EXPECT_EQ(ids(withAdded({}, entry(9, "z"))), (Ids{{9, u"z"_s}}));
}

TEST(AppointmentLinks, TheLauncherOpensWebAndBuiltPhoneAddressesOnly) {
    QList<QUrl> opened;
    // Stands in for the desktop and accepts whatever reaches it. A false result in the table
    // therefore comes from the launcher's own rules.
    UrlLauncher::setOpener([&opened](const QUrl& url) {
        opened.append(url);
        return true;
    });
    const struct {
        const char* url;
        // Chooses the entry: `openContact` for true, `open` for false. The same phone address is
        // accepted by the first and refused by the second.
        bool contact;
        bool opens;
    } cases[] = {
        {"https://maps.apple.com/?q=Str.%20Zorilor", false, true},
        {"http://127.0.0.1:8470/media/5/file", false, true},
        {"http://[::1]:8470/x", false, false},
        {"http://localhost:631/admin", false, false},
        {"http://example.test/x", false, false},
        {"file:///home/ana/raport.pdf", false, false},
        {"tel:+40215550142", false, false},
        {"tel:+40215550142", true, true},
        {"tel:0721abc", true, false},
        {"tel:+40 21", true, false},
        {"tel:112?call=1", true, false},
        {"file:///etc/passwd", true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        const QUrl url(QString::fromUtf8(c.url));
        EXPECT_EQ(c.contact ? UrlLauncher::openContact(url) : UrlLauncher::open(url), c.opens);
    }
    // Two web addresses and one phone number. A refused address must not have reached the opener
    // at all, which the results alone would not show.
    EXPECT_EQ(opened.size(), 3);
    // The opener refers to the local list `opened`, so it must be removed before that list goes
    // out of scope.
    UrlLauncher::setOpener(nullptr);
}

TEST(AppointmentLinks, TheMapsAddressIsTheSettingsHostWithTheAddressAsQ) {
    // A copy of the settings in force. The instance is shared, so it is put back once the address
    // is built.
    const DeploymentSettings saved = DeploymentSettings::instance();
    DeploymentSettings settings = saved;
    settings.mapsWeb = QUrl(u"https://maps.example.test"_s);
    DeploymentSettings::setInstance(settings);
    // In the query a bare "&" would begin another parameter and "#" a fragment, cutting the
    // address short. Both are therefore encoded, as %26 and %23, and "ș" becomes its two UTF-8
    // bytes, %C8%99.
    EXPECT_EQ(
        mapsUriFor(u"Str. Zorilor 21, București & #2"_s).toString(QUrl::FullyEncoded),
        u"https://maps.example.test/?q=Str.%20Zorilor%2021%2C%20Bucure%C8%99ti%20%26%20%232"_s);
    DeploymentSettings::setInstance(saved);
    // Read from an empty environment, so the value has to come from the fallback and not from the
    // machine running the test.
    EXPECT_EQ(
        DeploymentSettings::read(QProcessEnvironment(), DeploymentSettings::Fallback::StandIns)
            .mapsWeb,
        QUrl(u"https://maps.apple.com"_s));
}

namespace {

// Paints on a canvas of its own and hands back the pixels. In `look` the first value is the accent
// and the second the dark theme; the third means the lab worker for `paintDoctor` and a map
// without an address for `paintMap`.
QImage drawn(void (*paint)(QPainter&, QSizeF, const DrawingLook&), QSize size, DrawingLook look) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    // A new `QImage` has undefined content. Clearing it lets a test tell untouched pixels by their
    // zero alpha.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    paint(painter, QSizeF(size), look);
    return image;
}

} // namespace

TEST(AppointmentDrawings, TheDoctorWearsTheColourAndTheLabWorkerWhite) {
    const QColor blue(0x25, 0x63, 0xEB);
    const QImage doctor = drawn(paintDoctor, {84, 84}, {blue, false, false});
    const QImage lab = drawn(paintDoctor, {84, 84}, {blue, false, true});
    // The coat's shoulder, clear of the collar, tube and stethoscope.
    EXPECT_EQ(doctor.pixelColor(16, 80).rgb(), blue.rgb());
    // Same spot, same accent: only the third value of the look turns the coat white.
    EXPECT_EQ(lab.pixelColor(16, 80).rgb(), QColor(Qt::white).rgb());
    // The test tube sits where the stethoscope's chest piece would not.
    EXPECT_NE(lab.pixelColor(59, 74).rgb(), QColor(Qt::white).rgb());
    EXPECT_EQ(doctor.pixelColor(59, 74).rgb(), blue.rgb());
    // The face is the light skin; the dark theme only changes the colours.
    EXPECT_EQ(doctor.pixelColor(42, 40).rgb(), QColor(0xF2, 0xC6, 0xA0).rgb());
    const QImage dark = drawn(paintDoctor, {84, 84}, {blue, true, false});
    EXPECT_EQ(dark.pixelColor(42, 40).rgb(), QColor(0xE8, 0xB9, 0x96).rgb());
    // The dark theme changes the skin tone but leaves the accent of the coat alone.
    EXPECT_EQ(dark.pixelColor(16, 80).rgb(), blue.rgb());
    // Outside the rounded square nothing is drawn.
    EXPECT_EQ(doctor.pixelColor(0, 0).alpha(), 0);
}

TEST(AppointmentDrawings, TheMapWithoutAnAddressHasNoRouteOrPin) {
    const QColor blue(0x25, 0x63, 0xEB);
    const QSize size(400, 150);
    const QImage map = drawn(paintMap, size, {blue, false, false});
    const QImage dimmed = drawn(paintMap, size, {blue, false, true});
    // The pin's body, 12 px above its tip at (0.62 W, 0.5 H).
    const QPoint pinBody(248, 75 - 12);
    EXPECT_EQ(map.pixelColor(pinBody).rgb(), blue.rgb());
    EXPECT_NE(dimmed.pixelColor(pinBody).rgb(), blue.rgb());
    // The ground at a corner: plain, then washed with itself.
    EXPECT_EQ(map.pixelColor(399, 1).rgb(), QColor(0xE9, 0xF1, 0xFA).rgb());
    const QImage night = drawn(paintMap, size, {blue, true, false});
    EXPECT_EQ(night.pixelColor(399, 1).rgb(), QColor(0x1C, 0x22, 0x30).rgb());
    // The pin keeps its pixel size on a wider canvas.
    const QImage wide = drawn(paintMap, {800, 150}, {blue, false, false});
    // 0.62 × 800 = 496. The body is still found 12 px above the tip, though the canvas is twice as
    // wide.
    EXPECT_EQ(wide.pixelColor(496, 75 - 12).rgb(), blue.rgb());
    // A point 40 px above the tip must already lie outside the pin, which shows that the pin did
    // not grow with the canvas.
    EXPECT_NE(wide.pixelColor(496, 75 - 40).rgb(), blue.rgb());
}

TEST(AppointmentDrawings, DashesAreCutByPathLengthAcrossCorners) {
    // A corner path of 10 + 20 = 30 units, so positions past 10 lie on the vertical part.
    const std::vector<QPointF> route{{0, 0}, {10, 0}, {10, 20}};
    // Dashes of 6 begin 12 apart, gap included: at 0, 12 and 24, which makes three.
    const std::vector<QPainterPath> pieces = dashPieces(route, 6, 12);
    ASSERT_EQ(pieces.size(), 3u);
    // A straight dash has two elements, the move to its start and one line.
    EXPECT_EQ(pieces[0].elementCount(), 2);
    EXPECT_DOUBLE_EQ(pieces[0].length(), 6);
    // From 12 to 18: on the second segment.
    EXPECT_EQ(pieces[1].pointAtPercent(0), QPointF(10, 2));
    EXPECT_DOUBLE_EQ(pieces[1].length(), 6);
    // From 24 to the end at 30: cut short by the path.
    EXPECT_EQ(pieces[2].pointAtPercent(1), QPointF(10, 20));
    EXPECT_DOUBLE_EQ(pieces[2].length(), 6);
    // A piece over the corner turns with it.
    const std::vector<QPainterPath> turning = dashPieces(route, 6, 8);
    // With starts 8 apart the second dash runs from 8 to 14: from (8, 0) over the corner (10, 0)
    // to (10, 4). That is a move and two lines, 2 + 4 = 6 long.
    EXPECT_EQ(turning[1].elementCount(), 3);
    EXPECT_DOUBLE_EQ(turning[1].length(), 6);
    // A single point has no length to cut, so no piece comes out.
    EXPECT_TRUE(dashPieces({{0, 0}}, 6, 12).empty());
}
