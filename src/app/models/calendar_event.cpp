/*
 * Maps calendar events between JSON and the structs, names their categories for the wire and for
 * display, and dresses symptom and mood notes up as events. Server events come in through
 * CalendarScheduledEvent::fromJson, which hands the same object to AppointmentDetails; notes come
 * in through mirrorOf, which sets mirrorSource so that the rest of the program can tell them from
 * real events. Both kinds leave through the same toJson. The two category tables are tied to the
 * enum by position.
 */
#include "models/calendar_event.h"

#include "l10n/locale_format.h"
#include "l10n/t.h"
#include "models/json_typed_fields.h"
#include "models/mood_entry.h"
#include "models/server_time.h"
#include "models/symptom_entry.h"
#include "models/wellbeing.h"

#include <array>
#include <cmath>

namespace zivazivu {

namespace {

// Indexed by the enum's value, so the order must match EventCategory exactly. A new category needs
// an entry here and in kLabels, and both array sizes raised.
constexpr std::array<const char*, 8> kWireNames{
    "symptom", "medication", "appointment", "analysis", "emergency", "mood", "weight", "busy"};

// The label of each category, in the same order.
constexpr std::array<QString (AppLocalizations::*)() const, 8> kLabels{
    &AppLocalizations::qasSimptom, &AppLocalizations::ceMedicatie, &AppLocalizations::asProgramare,
    &AppLocalizations::rsAnalize,  &AppLocalizations::hiUrgenta,   &AppLocalizations::cdStatus,
    &AppLocalizations::weight,     &AppLocalizations::ceOcupat};

// A note shown as a read-only event of 30 minutes, marked with its source.
CalendarScheduledEvent mirrorOf(qint64 id, QString title, EventCategory category,
                                const QDateTime& at, std::optional<QString> notes) {
    CalendarScheduledEvent event;
    // This is the note's id, not that of a calendar event, so it means something only together
    // with mirrorSource.
    event.id = id;
    event.title = std::move(title);
    event.category = category;
    event.startTime = at;
    // A note has one moment and no duration, so the end is derived: a note of 10:00 ends at 10:30.
    event.endTime = at.addSecs(30 * 60);
    event.notes = std::move(notes);
    event.createdAt = event.updatedAt = at;
    // The isSymptomMirror and isMoodMirror tests compare against this wire name, and its mere
    // presence makes isReadOnly true and isAppointmentLike false.
    event.mirrorSource = EventCategories::wireName(category);
    return event;
}

} // namespace

QString EventCategories::wireName(EventCategory category) {
    return QLatin1String(kWireNames[static_cast<std::size_t>(category)]);
}

EventCategory EventCategories::fromString(const QString& text) {
    const QString lower = text.toLower();
    // Starts at 1 because index 0, symptom, is the fallback anyway. "Mood" is lowered to "mood",
    // matches index 5 and gives EventCategory::mood; an empty text matches nothing and gives
    // symptom.
    for (std::size_t i = 1; i < kWireNames.size(); ++i) {
        if (lower == QLatin1String(kWireNames[i]))
            return static_cast<EventCategory>(i);
    }
    return EventCategory::symptom;
}

std::vector<EventCategory> EventCategories::creatable() {
    // Mood, weight and busy are left out, although fromString accepts them.
    return {EventCategory::symptom, EventCategory::medication, EventCategory::appointment,
            EventCategory::analysis, EventCategory::emergency};
}

QString EventCategories::displayName(EventCategory category) {
    // Calls the label's method through its member pointer on what T() returns now, so no
    // translated text is stored here.
    return (*T().*kLabels[static_cast<std::size_t>(category)])();
}

AppointmentDetails AppointmentDetails::fromJson(const boost::json::object& map) {
    AppointmentDetails details;
    details.practitioner = json::optionalString(map, "practitioner");
    details.specialty = json::optionalString(map, "specialty");
    details.organization = json::optionalString(map, "organization");
    details.address = json::optionalString(map, "address");
    details.price = json::optionalReal(map, "price");
    details.currency = json::optionalString(map, "currency");
    details.paymentStatus = json::optionalString(map, "payment_status");
    details.careContactId = json::optionalInteger(map, "care_contact_id");
    return details;
}

boost::json::object AppointmentDetails::toJson() const {
    boost::json::object map;
    map["practitioner"] = json::orNull(practitioner);
    map["specialty"] = json::orNull(specialty);
    map["organization"] = json::orNull(organization);
    map["address"] = json::orNull(address);
    map["price"] = json::orNull(price);
    map["currency"] = json::orNull(currency);
    map["payment_status"] = json::orNull(paymentStatus);
    map["care_contact_id"] = json::orNull(careContactId);
    return map;
}

std::optional<QString> AppointmentDetails::priceLabel() const {
    if (!price)
        return std::nullopt;
    // Whole amounts get no decimals and others get two: 150.0 equals its truncated value and takes
    // 0 digits, 99.5 does not and takes 2.
    const int digits = *price == std::trunc(*price) ? 0 : 2;
    const QString amount = LocaleFormat::current().number(*price, digits, digits);
    // A price without a currency counts as RON. Upper-casing comes before the comparisons, so
    // "eur" also gets the € sign and "usd" is shown as USD.
    const QString code = currency.value_or(QStringLiteral("RON")).toUpper();
    if (code == u"RON")
        return amount + QStringLiteral(" lei");
    if (code == u"EUR")
        return amount + QStringLiteral(" €");
    return amount + u' ' + code;
}

AppointmentDetails
AppointmentDetails::copyWith(const std::optional<QString>& newPaymentStatus) const {
    AppointmentDetails copy = *this;
    // The argument replaces the status outright: passing no value clears it rather than keeping
    // the old one.
    copy.paymentStatus = newPaymentStatus;
    return copy;
}

CalendarScheduledEvent CalendarScheduledEvent::fromJson(const boost::json::object& map) {
    CalendarScheduledEvent event;
    event.id = json::wholeInteger(map, "id");
    event.userId = json::wholeInteger(map, "user_id");
    event.title = json::string(map, "title");
    event.category = EventCategories::fromString(json::string(map, "category"));
    event.startTime = parseServerTime(json::string(map, "start_time"));
    event.endTime = parseServerTimeOrNull(map.if_contains("end_time"));
    event.notes = json::optionalString(map, "notes");
    event.isConfirmed = json::optionalBool(map, "is_confirmed").value_or(false);
    event.reminderMinutes = json::optionalWholeInteger(map, "reminder_minutes");
    event.createdAt = parseServerTime(json::string(map, "created_at"));
    event.updatedAt = parseServerTime(json::string(map, "updated_at"));
    event.profileName = json::optionalString(map, "profile_name");
    // An event that does not say whose it is counts as the user's own, while one that does not say
    // it is confirmed counts as unconfirmed.
    event.isOwn = json::optionalBool(map, "is_own").value_or(true);
    event.deletedAt = parseServerTimeOrNull(map.if_contains("deleted_at"));
    // The appointment fields lie flat beside the event's own, not in a nested object, so the whole
    // map is passed on.
    event.details = AppointmentDetails::fromJson(map);
    const boost::json::value* source = map.if_contains("source");
    // The kind is checked before get_string, which needs a string value. Any other source leaves
    // the flag false, and mirrorSource stays unset whatever the source says.
    event.fromPlatform = source && source->is_string() && source->get_string() == "platform";
    event.conditionIds = json::integers(map, "condition_ids");
    event.profileId = json::optionalWholeInteger(map, "profile_id");
    (void)json::optionalString(map, "external_id");
    return event;
}

CalendarScheduledEvent CalendarScheduledEvent::fromSymptom(const SymptomEntry& note) {
    return mirrorOf(note.id,
                    note.severity ? QStringLiteral("%1 · %2/10").arg(note.name).arg(*note.severity)
                                  : note.name,
                    EventCategory::symptom, note.createdAt, note.note);
}

CalendarScheduledEvent CalendarScheduledEvent::fromMood(const MoodEntry& note) {
    // The note's creation time becomes the start, so the event sits where the note was written
    // down.
    return mirrorOf(note.id, describeMood(note).line(), EventCategory::mood, note.createdAt,
                    note.note);
}

// Not a full inverse of fromJson: the profile name and id, is_own, deleted_at and condition_ids
// are not written.
boost::json::object CalendarScheduledEvent::toJson() const {
    boost::json::object map{
        {"id", id},
        {"user_id", userId},
        {"title", json::toJson(title)},
        {"category", json::toJson(EventCategories::wireName(category))},
        {"start_time", json::toJson(json::isoAsHeld(startTime))},
        {"end_time", endTime ? boost::json::value(json::toJson(json::isoAsHeld(*endTime)))
                             : boost::json::value(nullptr)},
        {"notes", json::orNull(notes)},
        {"is_confirmed", isConfirmed},
        {"reminder_minutes", json::orNull(reminderMinutes)},
        {"created_at", json::toJson(json::isoAsHeld(createdAt))},
        {"updated_at", json::toJson(json::isoAsHeld(updatedAt))},
    };
    if (mirrorSource)
        map["source"] = json::toJson(*mirrorSource);
    // Comes after the mirror source on purpose of order: with both set, "platform" is the value
    // that remains.
    if (fromPlatform)
        map["source"] = "platform";
    // Puts the appointment fields flat into the event, as fromJson expects them. None of their
    // eight keys is used above, so nothing is overwritten; without details they are all sent as
    // null.
    for (auto& [key, value] : details.toJson())
        map[key] = std::move(value);
    return map;
}

} // namespace zivazivu
