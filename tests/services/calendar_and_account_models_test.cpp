// Readers and derived values of the calendar, care-team, family, share,
// import, notice, transparency and personal-profile models.
#include "core/deployment_settings.h"
#include "l10n/current_locale.h"
#include "models/app_notification.h"
#include "models/calendar_event.h"
#include "models/care_contact.h"
#include "models/family_tree.h"
#include "models/fhir_import.h"
#include "models/profile.h"
#include "models/read_failure.h"
#include "models/share_link.h"
#include "models/symptom_entry.h"
#include "models/transparency.h"

#include <gtest/gtest.h>

using namespace zivazivu;

namespace {

boost::json::object parse(std::string_view text) {
    return boost::json::parse(text).as_object();
}

// The keys shared by the event tests, without braces and without a category, which a test must add
// for the event to be readable.
const std::string kEvent =
    R"("id":9,"user_id":1,"title":"Control","start_time":"2025-03-01T08:30:00",)"
    R"("created_at":"2025-02-01T10:00:00","updated_at":"2025-02-01T10:00:00")";

// The extra text must hold at least one key, because a comma is placed before it.
CalendarScheduledEvent event(const std::string& extra) {
    return CalendarScheduledEvent::fromJson(parse("{" + kEvent + "," + extra + "}"));
}

TEST(CalendarEventRead, DefaultsFlagsAndReadsPlatformEventsAsReadOnly) {
    // The category is matched despite its capital letter, and the id 4.0 is accepted as the
    // integer 4.
    const CalendarScheduledEvent plain =
        event(R"("category":"Appointment","condition_ids":[3,4.0])");
    EXPECT_FALSE(plain.isConfirmed);
    EXPECT_TRUE(plain.isOwn);
    EXPECT_FALSE(plain.isReadOnly());
    EXPECT_TRUE(plain.isAppointmentLike());
    EXPECT_EQ(plain.category, EventCategory::appointment);
    EXPECT_EQ(plain.conditionIds, (std::vector<qint64>{3, 4}));
    // A time without an offset is taken as UTC.
    EXPECT_EQ(plain.startTime, QDateTime(QDate(2025, 3, 1), QTime(8, 30), Qt::UTC));
    EXPECT_EQ(plain.endTime, std::nullopt);
    EXPECT_TRUE(event(R"("category":"busy","source":"platform")").isReadOnly());
    // An unknown category falls back to symptom and does not fail the read.
    EXPECT_EQ(event(R"("category":"checkup")").category, EventCategory::symptom);
    // A blank end time means no end time.
    EXPECT_EQ(event(R"("category":"x","end_time":"  ")").endTime, std::nullopt);
}

TEST(CalendarEventRead, FailsOnMissingOrMistypedKeys) {
    // The shared keys alone lack a category. An unknown one is tolerated, but a missing one is
    // not.
    EXPECT_THROW(CalendarScheduledEvent::fromJson(parse("{" + kEvent + "}")), TypeFailure);
    EXPECT_THROW(event(R"("category":"mood","profile_id":"3")"), TypeFailure);
    EXPECT_THROW(event(R"("category":"mood","external_id":4)"), TypeFailure);
}

TEST(CalendarEventWrite, WritesHeldTimesAndTheAppointmentKeys) {
    CalendarScheduledEvent e = event(R"("category":"analysis","source":"platform","price":99.5)");
    // Times are written in a zone two hours ahead of UTC and without an offset: 08:30 as read
    // becomes 10:30 here, so the expectation depends on that zone. The appointment keys appear
    // even when empty, as null, and Boost.JSON writes the price 99.5 as 9.95E1.
    EXPECT_EQ(
        boost::json::serialize(e.toJson()),
        R"({"id":9,"user_id":1,"title":"Control","category":"analysis",)"
        R"("start_time":"2025-03-01T10:30:00.000","end_time":null,"notes":null,)"
        R"("is_confirmed":false,"reminder_minutes":null,"created_at":"2025-02-01T12:00:00.000",)"
        R"("updated_at":"2025-02-01T12:00:00.000","source":"platform","practitioner":null,)"
        R"("specialty":null,"organization":null,"address":null,"price":9.95E1,"currency":null,)"
        R"("payment_status":null,"care_contact_id":null})");
}

TEST(CalendarEventMirror, ShowsASymptomNoteReadOnlyForHalfAnHour) {
    SymptomEntry note;
    note.id = 5;
    note.name = QStringLiteral("Durere de cap");
    note.severity = 6;
    note.note = QStringLiteral("după ecran");
    note.createdAt = QDateTime(QDate(2026, 12, 14), QTime(9, 0), Qt::LocalTime);
    // The mirror is built from the note alone. It has no owner id of its own, so userId is 0, and
    // its end is set 1800 seconds after creation, here 09:00 to 09:30.
    const CalendarScheduledEvent mirror = CalendarScheduledEvent::fromSymptom(note);
    EXPECT_EQ(mirror.title, "Durere de cap · 6/10");
    EXPECT_TRUE(mirror.isReadOnly());
    EXPECT_TRUE(mirror.isSymptomMirror());
    EXPECT_FALSE(mirror.isAppointmentLike());
    EXPECT_EQ(mirror.userId, 0);
    EXPECT_EQ(mirror.endTime, note.createdAt.addSecs(1800));
    EXPECT_EQ(mirror.notes, note.note);
    EXPECT_FALSE(mirror.details.price);
    // Without a severity the title drops the whole " · 6/10" part, separator included.
    note.severity.reset();
    EXPECT_EQ(CalendarScheduledEvent::fromSymptom(note).title, "Durere de cap");
}

TEST(AppointmentDetails, LabelsThePriceInItsCurrency) {
    const auto label = [](std::optional<double> price, std::optional<QString> currency) {
        AppointmentDetails details;
        details.price = price;
        details.currency = std::move(currency);
        return details.priceLabel();
    };
    // Without a currency the label says lei, and a whole amount shows no decimals. Zero is a real
    // price and gets a label; only a missing price gives none, even when a currency is known.
    EXPECT_EQ(label(150.0, std::nullopt), QStringLiteral("150 lei"));
    EXPECT_EQ(label(0, std::nullopt), QStringLiteral("0 lei"));
    // A fractional amount always gets two decimals, so 99.5 shows as 99,50 with the Romanian
    // comma.
    EXPECT_EQ(label(99.5, QStringLiteral("EUR")), QStringLiteral("99,50 €"));
    EXPECT_EQ(label(12.5, QStringLiteral("eur")), QStringLiteral("12,50 €"));
    // The currency code is matched in any case. EUR has a sign, while usd is shown as its code in
    // capitals.
    EXPECT_EQ(label(20, QStringLiteral("usd")), QStringLiteral("20 USD"));
    EXPECT_EQ(label(std::nullopt, QStringLiteral("RON")), std::nullopt);
    // The decimal mark follows the current language: the same price now uses a point.
    CurrentLocale::set(QStringLiteral("en"), QString());
    EXPECT_EQ(label(99.5, QStringLiteral("EUR")), QStringLiteral("99.50 €"));
    // The locale is shared by the whole process, so it is set back to Romanian for the tests that
    // run later. A failed EXPECT does not return, so this line is still reached.
    CurrentLocale::set(QStringLiteral("ro"), QStringLiteral("RO"));
}

TEST(CareContact, KeepsItsKindAndJoinsTheSubtitle) {
    const CareContact nurse = CareContact::fromJson(
        parse(R"({"id":1,"kind":"nurse","organization":"Spitalul Județean"})"));
    EXPECT_EQ(nurse.kind, "nurse");
    EXPECT_EQ(nurse.subtitle(), "Spitalul Județean");
    // No kind is given, so it defaults to "other", and the fractional profile id 102.9 is cut to
    // 102.
    const CareContact doctor = CareContact::fromJson(parse(
        R"({"id":2,"specialty":"Cardiologie","organization":"Clinica","profile_ids":[101,102.9]})"));
    EXPECT_EQ(doctor.kind, "other");
    EXPECT_EQ(doctor.subtitle(), "Cardiologie · Clinica");
    EXPECT_EQ(doctor.profileIds, (std::vector<qint64>{101, 102}));
    // An empty specialty adds neither text nor a stray separator to the subtitle.
    EXPECT_EQ(CareContact::fromJson(parse(R"({"id":3,"specialty":""})")).subtitle(), "");
    // The id is the one key a contact cannot do without; the contacts read above have no name at
    // all.
    EXPECT_THROW(CareContact::fromJson(parse(R"({"name":"x"})")), TypeFailure);
    EXPECT_THROW(CareContact::fromJson(parse(R"({"id":1,"phone":7})")), TypeFailure);
    // Ids written as text are refused and not converted, even inside a list.
    EXPECT_THROW(CareContact::fromJson(parse(R"({"id":1,"profile_ids":["101"]})")), TypeFailure);
}

TEST(CareContactDraft, IsInvalidWithABlankName) {
    CareContactDraft draft;
    draft.name = QStringLiteral("   ");
    EXPECT_FALSE(draft.isValid());
    // Spaces around a real name do not make the draft invalid; a name made of nothing but spaces
    // does.
    draft.name = QStringLiteral(" Dr. Pop ");
    EXPECT_TRUE(draft.isValid());
}

TEST(FamilyTree, ReadsSuggestionsAndParentsAndFailsOnBadIds) {
    // JSON object keys are text, so the suggestion key "12" has to be parsed into the number 12.
    // The first link leaves out its role to show the default, "parent".
    const FamilyLinks links = FamilyLinks::fromJson(
        parse(R"({"links":[{"child_profile_id":102,"parent_profile_id":101},)"
              R"({"child_profile_id":101,"parent_profile_id":103,"role":"mother"}],)"
              R"("suggested":{"12":[3,4]}})"));
    ASSERT_EQ(links.suggested.size(), 1u);
    EXPECT_EQ(links.suggested[0].first, 12);
    EXPECT_EQ(links.suggested[0].second, (std::vector<qint64>{3, 4}));
    // The lookup goes by child id. Profile 102 is a child in the first link only, so the link
    // between 101 and 103 is not returned.
    ASSERT_EQ(links.parentsOf(102).size(), 1u);
    EXPECT_EQ(links.parentsOf(102)[0].role, "parent");
    // A key that is no number is a FormatFailure, because its kind is right and its content is
    // not. Missing ids, as below, are a TypeFailure.
    EXPECT_THROW(FamilyLinks::fromJson(parse(R"({"suggested":{"x":[1]}})")), FormatFailure);
    EXPECT_THROW(FamilyLinks::fromJson(parse(R"({"links":[{"child_profile_id":1}]})")),
                 TypeFailure);
    // A relative needs a profile id; a name is not enough.
    EXPECT_THROW(FamilyHistory::fromJson(parse(R"({"relatives":[{"name":"Elena"}]})")),
                 TypeFailure);
    const FamilyHistory history = FamilyHistory::fromJson(parse(
        R"({"has_links":true,"relatives":[{"profile_id":103,"name":"Elena","conditions":[{"name":"HTA","onset_year":2010}]}]})"));
    EXPECT_TRUE(history.hasLinks);
    EXPECT_TRUE(history.hasConditions());
}

TEST(ShareLinkRead, ReadsExpiryAsUtcAndDefaultsTheRest) {
    const ShareLink link = ShareLink::fromJson(
        parse(R"({"id":1,"expires_at":"2025-04-01T10:00:00","active":"true"})"));
    EXPECT_EQ(link.expiresAt, QDateTime(QDate(2025, 4, 1), QTime(10, 0), Qt::UTC));
    // The text "true" is not the boolean, so the link reads as inactive.
    EXPECT_FALSE(link.active);
    EXPECT_EQ(link.views, 0);
    // An explicit offset is honoured: 10:00 at +02:00 is the instant 08:00 UTC.
    EXPECT_EQ(ShareLink::fromJson(parse(R"({"id":1,"expires_at":"2025-04-01T10:00:00+02:00"})"))
                  .expiresAt,
              QDateTime(QDate(2025, 4, 1), QTime(8, 0), Qt::UTC));
    // A missing expiry does not fail the read. It becomes a date far in the past, so code that
    // compares it with the present sees an expired link.
    EXPECT_EQ(ShareLink::fromJson(parse(R"({"id":1})")).expiresAt.date(), QDate(1900, 1, 1));
}

TEST(ImportRead, DefaultsKindsAndCountsByKind) {
    // The first item has no kind and reads as "skipped". Its duplicate is the number 1, which is
    // not accepted as true.
    const ImportPreview preview = ImportPreview::fromJson(parse(
        R"({"items":[{"key":1,"duplicate":1},{"key":2.0,"kind":"allergy","duplicate":true}]})"));
    ASSERT_EQ(preview.items.size(), 2u);
    EXPECT_EQ(preview.items[0].kind, "skipped");
    EXPECT_FALSE(preview.items[0].duplicate);
    EXPECT_TRUE(preview.items[1].duplicate);
    const ImportResult result =
        ImportResult::fromJson(parse(R"({"added":3,"by_kind":{"condition":2,"medication":1.0}})"));
    // The counts are kept as a list of pairs and compared in order, with 1.0 read as 1.
    EXPECT_EQ(result.byKind,
              (std::vector<std::pair<QString, qint64>>{{QStringLiteral("condition"), 2},
                                                       {QStringLiteral("medication"), 1}}));
    EXPECT_THROW(ImportResult::fromJson(parse(R"({"by_kind":{"x":"2"}})")), TypeFailure);
    // An import item cannot be read without its key.
    EXPECT_THROW(ImportPreview::fromJson(parse(R"({"items":[{"kind":"lab"}]})")), TypeFailure);
}

TEST(AppNotificationRead, FindsTheMainResourceTypeFirstAmongEquals) {
    // Condition and Immunization tie at 5, and Condition, listed before the other, wins.
    // Observation comes earlier still but has only 3, so order matters only between equal counts.
    // The unreadable read_at becomes no time at all and does not fail.
    const AppNotification notice = AppNotification::fromJson(parse(
        R"({"id":1,"day":"2025-03-04","read_at":"soon","data":{"by_type":{"Observation":3,"Condition":5,"Immunization":5}}})"));
    // A bare date is local midnight, unlike the calendar and share times, which are read as UTC.
    EXPECT_EQ(notice.day, QDateTime(QDate(2025, 3, 4), QTime(0, 0), Qt::LocalTime));
    EXPECT_EQ(notice.readAt, std::nullopt);
    EXPECT_EQ(notice.mainResourceType(), QStringLiteral("Condition"));
    // Data that is no object is tolerated and leaves no main resource type. The missing day falls
    // back to 1900-01-01.
    const AppNotification bare = AppNotification::fromJson(parse(R"({"id":2,"data":[1]})"));
    EXPECT_EQ(bare.day.date(), QDate(1900, 1, 1));
    EXPECT_EQ(bare.mainResourceType(), std::nullopt);
    // A summary read is stricter about its facts: text in their place throws, while an empty
    // object reads as an empty summary.
    EXPECT_THROW(HistorySummary::fromJson(parse(R"({"summary":"x","facts":"y"})")), TypeFailure);
    EXPECT_EQ(HistorySummary::fromJson({}).summary, "");
}

TEST(TransparencyRead, FollowsTheFiguresOwnRules) {
    // With nothing given, donations count as enabled, in EUR, with no suggested amounts and no
    // provider.
    const DonationOptions none = DonationOptions::fromJson({});
    EXPECT_TRUE(none.enabled);
    EXPECT_EQ(none.currency, "EUR");
    EXPECT_TRUE(none.suggestedCents.empty());
    EXPECT_FALSE(none.provider);
    EXPECT_EQ(
        DonationOptions::fromJson(parse(R"({"currency":"","suggested_cents":[500,1000.0,2500]})"))
            .suggestedCents,
        (std::vector<qint64>{500, 1000, 2500}));
    EXPECT_THROW(DonationOptions::fromJson(parse(R"({"suggested_cents":["500"]})")), TypeFailure);
    EXPECT_EQ(PartnerOrg::fromJson(parse(R"({"allocated_cents":5000})")).allocatedCents, 5000);
    // When both keys are present "cents" wins, giving 10; allocated_cents is read only when
    // "cents" is missing, as in the case before.
    EXPECT_EQ(PartnerOrg::fromJson(parse(R"({"cents":10,"allocated_cents":5000})")).allocatedCents,
              10);
    // The user count sits in a nested "users" object but lands directly on the month. The missing
    // period and revenue become an empty text and 0.
    const PublicMonth month =
        PublicMonth::fromJson(parse(R"({"currency":"RON","users":{"total_users":12}})"));
    EXPECT_EQ(month.period, "");
    EXPECT_EQ(month.currency, "RON");
    EXPECT_EQ(month.revenueCents, 0);
    EXPECT_EQ(month.totalUsers, 12);
    // The tracking address is built from the process-wide settings, so they are saved here,
    // changed for one check and put back at the end.
    const DeploymentSettings saved = DeploymentSettings::instance();
    DeploymentSettings site = saved;
    site.webSite = QUrl(QStringLiteral("https://zivazivu.test"));
    DeploymentSettings::setInstance(site);
    DonationIntent intent;
    intent.publicId = QStringLiteral("ab 12");
    // The id is percent-encoded into the query, so its space becomes %20.
    EXPECT_EQ(intent.trackingUrl(), "https://zivazivu.test/doneaza?d=ab%2012");
    DeploymentSettings::setInstance(saved);
}

} // namespace

TEST(ProfileCopy, ReplacesOnlyWhatIsGivenAndClearingTheAvatarWins) {
    // The base profile has both an avatar id and an avatar address, so the clearing below has
    // something to remove in each field.
    const Profile ana = Profile::fromMap(
        parse(R"({"nume":"Popescu","prenume":"Ana","varsta":38,"data_nasterii":"1988-03-21",)"
              R"("gen":"Feminin","nationality":"română","avatar_media_id":5,)"
              R"("avatar_url":"https://media.test/5.jpg","blood_type":"A+"})"));

    EXPECT_EQ(ana.copyWith({}), ana);

    // The expected profile is a copy with three fields edited. Comparing whole profiles then shows
    // that the others stayed, including the avatar address, which keeps pointing to 5.jpg although
    // the id is now 6.
    Profile moved = ana;
    moved.dataNasterii = QStringLiteral("1988-03-22");
    moved.nationality = QStringLiteral("moldoveană");
    moved.avatarMediaId = 6;
    EXPECT_EQ(ana.copyWith({.avatarMediaId = 6,
                            .dataNasteriiIso = QStringLiteral("1988-03-22"),
                            .nationality = QStringLiteral("moldoveană")}),
              moved);

    // Clearing beats new values given in the same call: the id 7 and its address are ignored, and
    // both avatar fields end up empty while the rest of the profile stays as it was.
    Profile cleared = ana;
    cleared.avatarMediaId.reset();
    cleared.avatarUrl.reset();
    EXPECT_EQ(ana.copyWith({.avatarMediaId = 7,
                            .avatarUrl = QStringLiteral("https://media.test/7.jpg"),
                            .clearAvatar = true}),
              cleared);
}
