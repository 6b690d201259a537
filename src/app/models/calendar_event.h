// An event of the medical calendar, with the appointment fields it may carry.
#pragma once

#include <boost/json.hpp>

#include <QDateTime>
#include <QMetaType>
#include <QString>

#include <optional>
#include <vector>

namespace zivazivu {

struct MoodEntry;
struct SymptomEntry;

enum class EventCategory {
    symptom,
    medication,
    appointment,
    analysis,
    emergency,
    mood,
    weight,
    busy
};

namespace EventCategories {
// The name sent as query parameter and JSON field "category".
QString wireName(EventCategory category);
// Any text that is no other wire name, "symptom" included, gives symptom.
EventCategory fromString(const QString& text);
// What the event editor offers, in index order.
std::vector<EventCategory> creatable();
// The label in the current language.
QString displayName(EventCategory category);
} // namespace EventCategories

// own: the active person's events; account: every person's.
enum class EventScope { own, account };

struct AppointmentDetails {
    std::optional<QString> practitioner;
    std::optional<QString> specialty;
    std::optional<QString> organization;
    std::optional<QString> address;
    std::optional<double> price;
    std::optional<QString> currency;
    std::optional<QString> paymentStatus; // "paid" or "unpaid"
    std::optional<qint64> careContactId;

    static AppointmentDetails fromJson(const boost::json::object& map);
    // All eight keys, absent values as null.
    boost::json::object toJson() const;
    bool isPaid() const { return paymentStatus == QStringLiteral("paid"); }
    // "150 lei", "99,50 €", "20 USD"; none without a price.
    std::optional<QString> priceLabel() const;
    AppointmentDetails copyWith(const std::optional<QString>& newPaymentStatus) const;
};

struct CalendarScheduledEvent {
    qint64 id = 0;
    qint64 userId = 0;
    QString title;
    EventCategory category = EventCategory::symptom;
    QDateTime startTime; // local
    std::optional<QDateTime> endTime;
    std::optional<QString> notes;
    bool isConfirmed = false;
    std::optional<qint64> reminderMinutes;
    QDateTime createdAt;
    QDateTime updatedAt;
    std::optional<QString> profileName;
    // The person whose record holds the event; what is made from it is theirs.
    std::optional<qint64> profileId;
    bool isOwn = true;
    std::optional<QDateTime> deletedAt;
    std::optional<QString> mirrorSource; // set only for notes shown as events
    AppointmentDetails details;
    bool fromPlatform = false;
    std::vector<qint64> conditionIds;

    static CalendarScheduledEvent fromJson(const boost::json::object& map);
    // A symptom note shown in the calendar, read-only, for 30 minutes.
    static CalendarScheduledEvent fromSymptom(const SymptomEntry& note);
    // A mood note shown in the calendar, read-only, for 30 minutes, titled
    // with its one-line description.
    static CalendarScheduledEvent fromMood(const MoodEntry& note);
    boost::json::object toJson() const;

    bool isReadOnly() const { return mirrorSource.has_value() || fromPlatform; }
    bool isSymptomMirror() const { return mirrorSource == QStringLiteral("symptom"); }
    bool isMoodMirror() const { return mirrorSource == QStringLiteral("mood"); }
    bool isWeightMirror() const { return mirrorSource == QStringLiteral("weight"); }
    bool isBusyMirror() const { return mirrorSource == QStringLiteral("busy"); }
    // Opens the appointment screen.
    bool isAppointmentLike() const {
        return !mirrorSource &&
               (category == EventCategory::appointment || category == EventCategory::analysis);
    }
};

} // namespace zivazivu

Q_DECLARE_METATYPE(zivazivu::CalendarScheduledEvent)
