// The rules of symptom notes: the intensity's words, colours and slider
// steps, how failures read, the statistics, the time labels, the coded
// reading's chips and its assertion line.
#include "features/symptoms/assertion_note.h"
#include "features/symptoms/severity_palette.h"
#include "features/symptoms/symptom_failure.h"
#include "features/symptoms/symptom_stats.h"
#include "features/symptoms/symptom_time.h"
#include "features/symptoms/symptom_views.h"
#include "support/english_texts.h"

#include "core/network/http_failure.h"
#include "integrations/media_types.h"
#include "l10n/t.h"
#include "models/read_failure.h"
#include "support/scoped_time_zone.h"

#include <boost/json.hpp>
#include <gtest/gtest.h>

using namespace zivazivu;
using namespace Qt::StringLiterals;
using zivazivu::testing::english;

namespace {

// Checks the plain functions behind symptom notes against tables of inputs and expected results,
// with no server or screen involved. Notes made by a small helper go through SymptomStats::of for
// the figures and on to symptomStatsView, while normalizationView and symptomCardView take an
// entry directly; the views return maps of ready texts and colours. The tests pass in the current
// time themselves, so the results don't move with the clock. Words come from a localizations
// object and number or date formats from a language tag passed beside it, so the two have to name
// the same language. Units, patterns and assertions that have no translation are expected to come
// through as they were sent.
TEST(SeverityPalette, EachIntensityHasItsWords) {
    // The rows sit on the edges of the ranges: 2 still reads as barely noticeable and 3 already as
    // light, so a moved threshold fails here. A missing intensity is a case of its own and not a
    // zero, and 11, past the end of the scale, keeps the word of 10.
    const struct {
        std::optional<int> intensity;
        const char* label;
    } cases[] = {{std::nullopt, "no intensity"},
                 {0, "barely noticeable"},
                 {2, "barely noticeable"},
                 {3, "light"},
                 {4, "light"},
                 {6, "moderate"},
                 {8, "strong"},
                 {9, "very strong"},
                 {10, "unbearable"},
                 {11, "unbearable"}};
    for (const auto& c : cases)
        EXPECT_EQ(severityLabel(*english(), c.intensity), QString::fromUtf8(c.label))
            << c.intensity.value_or(-1);
}

// The ramp is an even blend in two halves that meet between steps 5 and 6. Red climbs by about 50
// a step from 0x16 at step 1 to 0xe0 at step 5, peaks at 0xf6 on step 6 and then falls slowly to
// 0xdc, so no step carries the middle orange itself.
TEST(SeverityPalette, TheColoursRunFromGreenThroughOrangeToRed) {
    const char* steps[] = {"#16a34a", "#48983e", "#7b8e33", "#ad8327", "#e0781c",
                           "#f66a18", "#ef591b", "#e9481f", "#e23722", "#dc2626"};
    // Steps count from 1 and the table from 0, hence the i + 1.
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(severityColor(i + 1).name(), QString::fromLatin1(steps[i])) << i + 1;
    // A note without intensity gets a colour that is not on the ramp, so it can't be mistaken for
    // a step.
    EXPECT_EQ(severityColor(std::nullopt).name(), u"#f26b5b"_s);
    // Values outside 1 to 10 are held at the nearest end: -3 takes the colour of 1, and 40 that of
    // 10.
    EXPECT_EQ(severityColor(-3), severityColor(1));
    EXPECT_EQ(severityColor(40), severityColor(10));
}

// The step is the tenth the pointer lies in, rounded up, and a tenth owns its right edge: 30 of
// 100 is still step 3, while 30.5 is step 4. Positions before the track give 1 and positions past
// it give 10, so a drag that leaves the slider keeps a valid step. A track of no width yields no
// step, which avoids a division by zero before the layout is done.
TEST(IntensitySlider, APointerPicksTheStepOfItsTenth) {
    const struct {
        double x;
        double width;
        std::optional<int> step;
    } cases[] = {{0, 100, 1},     {-5, 100, 1},   {30, 100, 3},         {30.5, 100, 4},
                 {90.1, 100, 10}, {140, 100, 10}, {10, 0, std::nullopt}};
    for (const auto& c : cases)
        EXPECT_EQ(intensityStepAt(c.x, c.width), c.step) << c.x << " of " << c.width;
}

// The figures fit a handle 52 wide, centred on the middle of its tenth. On a track of 400, step 5
// has its middle at 180, and 180 - 26 gives 154; with no intensity the handle is centred, 200 - 26
// = 174.
TEST(IntensitySlider, TheHandleStaysOnTheTrackAndAtTheLeftOfANarrowOne) {
    EXPECT_DOUBLE_EQ(intensityHandleLeft(std::nullopt, 400), 174);
    // Centred on its tenth the handle would start at -6 for step 1 and at 354 for step 10, so both
    // ends are held inside the track, at 0 and at 400 - 52 = 348.
    EXPECT_DOUBLE_EQ(intensityHandleLeft(1, 400), 0);
    EXPECT_DOUBLE_EQ(intensityHandleLeft(10, 400), 348);
    EXPECT_DOUBLE_EQ(intensityHandleLeft(5, 400), 154);
    // A track of 40 is narrower than the handle, which makes the right limit -12. The left limit
    // of 0 has to win there, or the handle would hang out to the left.
    EXPECT_DOUBLE_EQ(intensityHandleLeft(10, 40), 0);
    EXPECT_DOUBLE_EQ(intensityHandleLeft(std::nullopt, 0), 0);
}

// Two swings to the right first, each smaller, in the first 728 ms of the
// 2.6 s cycle; then the handle rests.
TEST(IntensitySlider, TheNudgeSwingsRightFirstAndFadesWithinItsFirst28Percent) {
    // With p as the phase divided by 0.28, the swing fades by the factor 1 - p and reaches its
    // extremes at odd eighths of p. The rows therefore expect 5.25, -3.75, 2.25 and -0.75, and
    // zero from p = 1 onwards.
    const struct {
        double phase;
        double shift;
    } cases[] = {
        {0, 0},
        {0.28 / 8, 6 * (1 - 1.0 / 8)},      // the first swing's crest, to the right
        {0.28 * 3 / 8, -6 * (1 - 3.0 / 8)}, // then to the left
        {0.28 * 5 / 8, 6 * (1 - 5.0 / 8)},
        {0.28 * 7 / 8, -6 * (1 - 7.0 / 8)},
        {0.28, 0},
        {0.5, 0},
        {1, 0},
    };
    // The comparison allows a tiny difference, because values such as 0.28 / 8 are not exact in
    // binary.
    for (const auto& c : cases)
        EXPECT_NEAR(intensityNudge(c.phase), c.shift, 1e-9) << c.phase;
}

// Builds the failure of an answer that did arrive. The kind is BadResponse whatever the status, so
// a test can tell 401, 413, 422, 500 and even 200 apart by the status alone. A null body leaves
// response.body as HttpResponse constructs it, which stands for an answer without usable content.
HttpFailure statusFailure(int status, const char* body) {
    HttpResponse response;
    response.status = status;
    if (body)
        response.body = boost::json::parse(body);
    return HttpFailure(HttpFailure::Kind::BadResponse, u"bad response"_s, response);
}

// Covers three sources of text: the status and body of an answer, the kind of a failure without an
// answer, and an exception that is not an HttpFailure. A 422 puts its detail in brackets, a list
// as its JSON text, and drops the brackets when the detail is missing or null. The code too_long
// is the exception: it becomes a whole sentence with the limit grouped as 2,000.
TEST(SymptomFailure, EachFailureReadsAsItsRowSays) {
    // The failures are held as exception_ptr, so HttpFailure and TypeFailure fit one column and
    // reach the function in the form a catch block would pass on.
    const struct {
        const char* name;
        std::exception_ptr failure;
        const char* text;
    } cases[] = {
        {"too large", std::make_exception_ptr(statusFailure(413, R"({"detail":"file_too_large"})")),
         "the photo is too large (maximum 10 MB)"},
        {"422 text", std::make_exception_ptr(statusFailure(422, R"({"detail":"name_required"})")),
         "invalid data (name_required)"},
        {"422 list", std::make_exception_ptr(statusFailure(422, R"({"detail":[{"loc":"name"}]})")),
         R"(invalid data ([{"loc":"name"}]))"},
        {"422 too long",
         std::make_exception_ptr(
             statusFailure(422, R"({"detail":"too_long","field":"note","max_length":2000})")),
         "This text is too long: at most 2,000 characters."},
        {"422 without detail", std::make_exception_ptr(statusFailure(422, nullptr)),
         "invalid data"},
        {"422 null detail", std::make_exception_ptr(statusFailure(422, R"({"detail":null})")),
         "invalid data"},
        {"500", std::make_exception_ptr(statusFailure(500, "{}")),
         "the server replied with code 500"},
        {"malformed 200", std::make_exception_ptr(statusFailure(200, nullptr)),
         "the server's answer couldn't be read"},
        {"401", std::make_exception_ptr(statusFailure(401, "{}")),
         "the session has expired, sign in again"},
        {"time-out",
         std::make_exception_ptr(HttpFailure(HttpFailure::Kind::ReceiveTimeout, u"slow"_s)),
         "no connection to the server"},
        {"refused",
         std::make_exception_ptr(HttpFailure(HttpFailure::Kind::ConnectionError, u"refused"_s)),
         "no connection to the server"},
        {"no answer with a message",
         std::make_exception_ptr(HttpFailure(HttpFailure::Kind::BadCertificate, u"untrusted"_s)),
         "no connection to the server"},
        {"no answer, no message",
         std::make_exception_ptr(HttpFailure(HttpFailure::Kind::Cancel, QString())),
         "network error"},
        {"not HTTP", std::make_exception_ptr(TypeFailure("created_at: not a time")),
         "The server's answer couldn't be read."},
    };
    for (const auto& c : cases)
        EXPECT_EQ(describeSymptomFailure(*english(), c.failure), QString::fromUtf8(c.text))
            << c.name;
}

// Fills in what the statistics read: name, time and intensity. The remaining fields keep their
// defaults, so a test that needs a note text, photos or a reading sets them afterwards.
SymptomEntry note(const QString& name, const QDateTime& at, std::optional<qint64> severity = {}) {
    SymptomEntry entry;
    entry.name = name;
    entry.createdAt = at;
    entry.severity = severity;
    return entry;
}

// A fixed moment in UTC, from which the notes' ages are counted; no change of clocks can lengthen
// or shorten a day counted back from it.
const QDateTime kNow(QDate(2026, 12, 15), QTime(12, 0), Qt::UTC);

// The window leaves out its own start: a note exactly 604,800 seconds old is not counted, and one
// a second younger is.
TEST(SymptomStats, TheWeekIsSevenTimesTwentyFourHoursOpenAtItsStart) {
    const QDateTime weekStart = kNow.addSecs(-7 * 24 * 3600);
    const SymptomStats stats =
        SymptomStats::of({note(u"a"_s, weekStart), note(u"b"_s, weekStart.addSecs(1))}, kNow);
    EXPECT_EQ(stats.weekCount, 1);
    EXPECT_EQ(stats.lastAt, weekStart.addSecs(1));
}

// Names are compared without outer spaces and without regard to case, so "Headache" and "
// headache " make one group of two, shown in the spelling met first.
TEST(SymptomStats, TheFirstSpellingOfTheMostFrequentNameWinsAndTiesGoToTheFirst) {
    const QDateTime t = kNow.addDays(-1);
    SymptomStats stats = SymptomStats::of(
        {note(u"Headache"_s, t), note(u"  headache "_s, t), note(u"Cough"_s, t)}, kNow);
    EXPECT_EQ(stats.topName, u"Headache"_s);
    EXPECT_EQ(stats.topCount, 2);
    // With one note each, the name that comes first in the list wins, so the order of the notes
    // decides a tie.
    stats = SymptomStats::of({note(u"Cough"_s, t), note(u"Headache"_s, t)}, kNow);
    EXPECT_EQ(stats.topName, u"Cough"_s);
    EXPECT_EQ(stats.topCount, 1);
    // A name of blanks forms no group; the result is no name and a count of 0, not an empty name
    // counted once.
    stats = SymptomStats::of({note(u"  "_s, t)}, kNow);
    EXPECT_FALSE(stats.topName);
    EXPECT_EQ(stats.topCount, 0);
}

// The average is (4 + 5) / 2 = 4.5. Taking the missing intensity as zero would give 3, and letting
// in the 10 from 31 days ago would give about 6.3, so either mistake shows.
TEST(SymptomStats, TheMonthAverageSkipsNotesWithoutIntensityAndReadsFourAndAHalfAsFive) {
    const QDateTime t = kNow.addDays(-3);
    const SymptomStats stats =
        SymptomStats::of({note(u"a"_s, t, 4), note(u"b"_s, t, 5), note(u"c"_s, t),
                          note(u"d"_s, kNow.addDays(-31), 10)},
                         kNow);
    ASSERT_TRUE(stats.monthAverage);
    EXPECT_DOUBLE_EQ(*stats.monthAverage, 4.5);
    // The figure stays at 4.5 while the word and the colour are taken for the rounded 5: a 4 would
    // read as light.
    const QVariantMap view = symptomStatsView(*english(), u"en"_s, stats, kNow);
    EXPECT_EQ(view.value(u"average"_s).toString(), u"4.5 out of 10 · moderate"_s);
    // The same statistics in Romanian check that the language tag changes the decimal sign as well
    // as the words.
    EXPECT_EQ(symptomStatsView(*localizationsFor(QLocale(u"ro"_s)), u"ro_RO"_s, stats, kNow)
                  .value(u"average"_s)
                  .toString(),
              u"4,5 din 10 · moderat"_s);
    EXPECT_EQ(view.value(u"averageColor"_s).value<QColor>(), severityColor(5));
    // The four names occur once each, so the first one is shown.
    EXPECT_EQ(view.value(u"top"_s).toString(), u"a · 1×"_s);
}

// Without notes the count is still a real 0 with the plural label, while the fields with nothing
// to show get a dash. The average's colour is the one for no intensity, not that of step 1.
TEST(SymptomStats, AnEmptyHistoryShowsDashes) {
    const QVariantMap view =
        symptomStatsView(*english(), u"en"_s, SymptomStats::of({}, kNow), kNow);
    EXPECT_EQ(view.value(u"weekCount"_s).toInt(), 0);
    EXPECT_EQ(view.value(u"weekUnit"_s).toString(), u"symptoms logged"_s);
    for (const char* key : {"top", "average", "last"})
        EXPECT_EQ(view.value(QString::fromLatin1(key)).toString(), u"—"_s) << key;
    EXPECT_EQ(view.value(u"averageColor"_s).value<QColor>(), severityColor(std::nullopt));
}

// The week's figure stands apart; its label takes the form the figure asks for.
TEST(SymptomStats, TheWeeksLabelAgreesWithItsFigure) {
    // The rows reach plural forms that a plain one-or-many choice would miss. Russian 21 takes the
    // singular though 5 does not, Polish 22 takes the form of 2, and Arabic has a form for exactly
    // two and another for 11.
    const struct {
        const char* language;
        int notes;
        const char* unit;
    } cases[] = {
        {"en", 1, "symptom logged"},       {"ru", 2, "записанных симптома"},
        {"ru", 5, "записанных симптомов"}, {"ru", 21, "записанный симптом"},
        {"pl", 2, "zapisane objawy"},      {"pl", 5, "zapisanych objawów"},
        {"pl", 22, "zapisane objawy"},     {"cs", 3, "zapsané příznaky"},
        {"ar", 2, "عرَضان مسجّلان"},         {"ar", 11, "عرَضًا مسجّلًا"},
    };
    for (const auto& c : cases) {
        std::vector<SymptomEntry> notes;
        // The notes lie one second apart, going back from kNow, so even 21 of them fit in the
        // week. The first is at kNow itself, which means the window has to include its end.
        for (int i = 0; i < c.notes; ++i)
            notes.push_back(note(u"a"_s, kNow.addSecs(-i)));
        const QString language = QString::fromLatin1(c.language);
        const QVariantMap view = symptomStatsView(*localizationsFor(QLocale(language)), language,
                                                  SymptomStats::of(notes, kNow), kNow);
        EXPECT_EQ(view.value(u"weekCount"_s).toInt(), c.notes) << c.language;
        EXPECT_EQ(view.value(u"weekUnit"_s).toString(), QString::fromUtf8(c.unit))
            << c.language << " " << c.notes;
    }
}

// The day after the clocks went back has 25 hours: midnight minus 24 hours
// falls on the day before yesterday's last hour.
TEST(SymptomTime, YesterdayIsTheCalendarDayBeforeTodayAcrossAChangeOfClocks) {
    // The zone is set before the first Qt::LocalTime value is built, since such values are read in
    // the zone of the process.
    zivazivu::testing::ScopedTimeZone zone("Europe/Bucharest");
    const QDateTime now(QDate(2026, 10, 26), QTime(9, 0), Qt::LocalTime);
    // Counting 24 hours back from midnight on the 26th gives 01:00 on the 25th, so the row at
    // 00:30 would lose its "yesterday" under such a sum. The row at 23:50 on the 24th guards the
    // other side: it must get a date. The card and the viewer differ on that row alone, where the
    // viewer adds the weekday and the full month.
    const struct {
        QDateTime time;
        const char* card;
        const char* viewer;
    } cases[] = {
        {QDateTime(QDate(2026, 10, 26), QTime(0, 10), Qt::LocalTime), "today, 00:10",
         "today, 00:10"},
        {QDateTime(QDate(2026, 10, 25), QTime(0, 30), Qt::LocalTime), "yesterday, 00:30",
         "yesterday, 00:30"},
        {QDateTime(QDate(2026, 10, 25), QTime(23, 50), Qt::LocalTime), "yesterday, 23:50",
         "yesterday, 23:50"},
        {QDateTime(QDate(2026, 10, 24), QTime(23, 50), Qt::LocalTime), "Oct 24, 2026, 23:50",
         "Saturday, October 24, 2026, 23:50"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(symptomCardTime(*english(), u"en"_s, c.time, now), QString::fromUtf8(c.card));
        EXPECT_EQ(symptomViewerTime(*english(), u"en"_s, c.time, now), QString::fromUtf8(c.viewer));
    }
}

// One moment is written in two languages, so the differences come from the language alone: the
// order, the dots and the short month on the card, the weekday and the full month in the viewer.
TEST(SymptomTime, AnOlderDayIsWrittenAsTheLanguageWritesADate) {
    zivazivu::testing::ScopedTimeZone zone("Europe/Bucharest");
    const QDateTime now(QDate(2026, 10, 26), QTime(9, 0), Qt::LocalTime);
    const QDateTime time(QDate(2026, 10, 24), QTime(23, 50), Qt::LocalTime);
    const struct {
        const char* language;
        const char* card;
        const char* viewer;
    } cases[] = {
        {"ro", "24 oct. 2026, 23:50", "sâmbătă, 24 octombrie 2026, 23:50"},
        {"de", "24. Okt. 2026, 23:50", "Samstag, 24. Oktober 2026, 23:50"},
    };
    for (const auto& c : cases) {
        const QString language = QString::fromLatin1(c.language);
        const auto texts = localizationsFor(QLocale(language));
        EXPECT_EQ(symptomCardTime(*texts, language, time, now), QString::fromUtf8(c.card));
        EXPECT_EQ(symptomViewerTime(*texts, language, time, now), QString::fromUtf8(c.viewer));
    }
}

// Returns the object by value, so it outlives the parsed temporary. The text has to be a JSON
// object; anything else makes the helper fail instead of giving an empty one.
json::Object attributes(const char* json) {
    return boost::json::parse(json).as_object();
}

// The plain case, present and about the person themselves, gives no line, and a null counts as a
// missing key. When only the subject differs, "present" is left out; when both differ, the
// assertion comes first and the person follows after a comma.
TEST(AssertionNote, TheLineSaysHowTheSymptomWasNoted) {
    const struct {
        const char* attributes;
        std::optional<const char*> text;
    } cases[] = {
        {"{}", std::nullopt},
        {R"({"subject":"self"})", std::nullopt},
        {R"({"assertion":null,"subject":null})", std::nullopt},
        {R"({"assertion":"present","subject":"other"})", "noted as another person"},
        {R"({"assertion":"absent"})", "noted as absent"},
        {R"({"assertion":"resolved"})", "noted as rezolvat"},
        {R"({"assertion":"hypothetical"})", "noted as ipotetic"},
        {R"({"assertion":"uncertain","subject":"other"})", "noted as incert, another person"},
        {R"({"assertion":"family"})", "noted as family"},
    };
    for (const auto& c : cases) {
        const std::optional<QString> text =
            AssertionNote::textFor(*english(), attributes(c.attributes));
        // No line must be an empty optional, not an empty string. The branch also keeps the
        // expected text from being read when there is none.
        if (c.text)
            EXPECT_EQ(text, QString::fromUtf8(*c.text)) << c.attributes;
        else
            EXPECT_FALSE(text) << c.attributes;
    }
}

// The codes become chips first, in their order, followed by the attributes of the code marked
// is_primary. R42 adds its own chip, but its location must not appear. The unit "fortnights" has
// no translation and is shown as sent, and the assertion gets a line of its own instead of a chip.
TEST(NormalizationView, ThePrimaryCodesAttributesBecomeChips) {
    SymptomEntry entry = note(u"Durere de cap"_s, kNow);
    entry.normalization = SymptomNormalization::fromJson(boost::json::parse(R"({
        "id": 1, "label": "Cefalee", "source": "user",
        "codes": [
          {"code": "R51", "label": "Cefalee", "is_primary": true, "attributes": {
            "location": "frontal", "duration_value": 1.5, "duration_unit": "fortnights",
            "onset": "sudden", "temporal_pattern": "morning", "assertion": "uncertain"}},
          {"code": "R42", "label": "Amețeală", "attributes": {"location": "ignored"}}]})")
                                                             .as_object());
    const QVariantMap view = normalizationView(*english(), u"en"_s, entry);
    EXPECT_EQ(view.value(u"chips"_s).toStringList(),
              (QStringList{u"R51 Cefalee"_s, u"R42 Amețeală"_s, u"location: frontal"_s,
                           u"duration: 1.5 fortnights"_s, u"onset: sudden"_s,
                           u"pattern: in the morning"_s}));
    EXPECT_EQ(view.value(u"assertion"_s).toString(), u"noted as incert"_s);
    EXPECT_EQ(view.value(u"action"_s).toString(), u"Change"_s);
    // The quoted words are the entry's name, not the reading's label, so the person sees what they
    // typed.
    EXPECT_EQ(view.value(u"wrote"_s).toString(), u"You wrote: “Durere de cap”"_s);
}

TEST(NormalizationView, TheSmallFormattersKnowTheirWords) {
    // The argument is JSON text, so a word needs its own quotes inside the raw string. Going
    // through the parser also keeps 2.0 a floating-point value and 2 an integer, and both must
    // print as 2.
    const auto v = [](const char* json) { return boost::json::parse(json); };
    EXPECT_EQ(symptomNumberText(v("2.0"), u"en"_s), u"2"_s);
    EXPECT_EQ(symptomNumberText(v("2"), u"en"_s), u"2"_s);
    EXPECT_EQ(symptomNumberText(v("1.5"), u"en"_s), u"1.5"_s);
    EXPECT_EQ(symptomNumberText(v("1.5"), u"ro_RO"_s), u"1,5"_s);
    EXPECT_EQ(symptomUnitText(*english(), v(R"("days")")), u"days"_s);
    EXPECT_EQ(symptomUnitText(*english(), v(R"("minutes")")), u"min"_s);
    EXPECT_EQ(symptomPatternText(*english(), v(R"("on_exertion")")), u"on exertion"_s);
    // A pattern without a translation passes through unchanged.
    EXPECT_EQ(symptomPatternText(*english(), v(R"("weekly")")), u"weekly"_s);
}

// Name and intensity don't make a card worth opening, and a note text of blanks counts as none.
// One photo is enough.
TEST(SymptomCardView, ACardWithoutNotePhotosOrReadingCannotOpen) {
    SymptomEntry entry = note(u"Tuse"_s, kNow.addSecs(-60), 4);
    entry.note = u"   "_s;
    QVariantMap view = symptomCardView(*english(), u"en"_s, entry, kNow);
    EXPECT_FALSE(view.value(u"hasDetails"_s).toBool());
    entry.photos = {SymptomPhoto{7, u"https://media.example/7"_s, {}, {}}};
    // The view is a map of finished values, so it has to be built again after each change to the
    // entry.
    view = symptomCardView(*english(), u"en"_s, entry, kNow);
    EXPECT_TRUE(view.value(u"hasDetails"_s).toBool());
    // Checking the end alone leaves the text before the intensity out of this test. One photo is
    // written as "a photo", more of them with their number.
    EXPECT_TRUE(view.value(u"subtitle"_s).toString().endsWith(u" · light · a photo"_s));
    entry.photos.push_back(SymptomPhoto{8, u"https://media.example/8"_s, {}, {}});
    entry.photos.push_back(SymptomPhoto{9, u"https://media.example/9"_s, {}, {}});
    view = symptomCardView(*english(), u"en"_s, entry, kNow);
    EXPECT_TRUE(view.value(u"subtitle"_s).toString().endsWith(u" · 3 photos"_s));
}

// The match is on Romanian names, whatever language the texts are in: "Headache" gets the general
// icon here, although "Durere de cap" has one of its own.
TEST(SymptomCardView, TheHeadingIconFollowsTheSymptomsName) {
    // The brain of the head symptoms, the breath of the nose, else the pulse.
    const std::pair<QString, QString> cases[] = {{u"Durere de cap"_s, u"\ue3c6"_s},
                                                 {u"Nas înfundat"_s, u"\ue1b0"_s},
                                                 {u"Headache"_s, u"\ue038"_s}};
    for (const auto& [name, glyph] : cases)
        EXPECT_EQ(symptomCardView(*english(), u"en"_s, note(name, kNow.addSecs(-60), 4), kNow)
                      .value(u"icon"_s)
                      .toString(),
                  glyph)
            << name.toStdString();
}

// The extension is what follows the last dot, in either case, so a.b.webp is a WebP. A name
// without a dot, or with nothing after it, falls back to JPEG.
TEST(PhotoTypes, AnImageIsTypedByItsLastExtension) {
    const struct {
        const char* name;
        const char* mime;
    } cases[] = {{"Scan.PNG", "image/png"},   {"photo.jpeg", "image/jpeg"},
                 {"photo.JPG", "image/jpeg"}, {"a.b.webp", "image/webp"},
                 {"noext", "image/jpeg"},     {"ends.", "image/jpeg"},
                 {"x.gif", "image/gif"}};
    for (const auto& c : cases)
        EXPECT_EQ(media_types::imageMimeTypeOf(QString::fromUtf8(c.name)),
                  QString::fromUtf8(c.mime))
            << c.name;
}

} // namespace
