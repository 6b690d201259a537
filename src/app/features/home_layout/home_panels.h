// The three panels the home page draws itself: the recent-activity feed,
// the recent conversations and the appointment preparation. Times are told
// against `now`, both in local time; day counts are calendar days.
#pragma once

#include "ai/chat/chat_api.h"
#include "features/weighin/weight_units.h"
#include "models/bmi_entry.h"
#include "models/medical_document_entry.h"
#include "models/symptom_entry.h"
#include "models/vitals_entry.h"

#include <QDateTime>
#include <QString>
#include <QVariantMap>

#include <optional>
#include <vector>

namespace zivazivu {

class AppLocalizations;

enum class ActivityType { document, symptom, measurement, conversation };

struct ActivityItem {
    ActivityType type = ActivityType::document;
    QString title;
    QDateTime time;
};

struct ActivityFeedSources {
    const std::vector<MedicalDocumentEntry>* documents = nullptr;
    const std::vector<BmiEntry>* weighIns = nullptr;
    const std::vector<VitalsEntry>* vitals = nullptr;
    const std::vector<chat::Conversation>* conversations = nullptr;
    const std::vector<SymptomEntry>* symptoms = nullptr;
    // The unit the weigh-ins are told in, as the weight card shows them.
    WeightUnit weightUnit = WeightUnit::kg;
};

inline constexpr std::size_t kActivityItems = 8;
inline constexpr std::size_t kConversationRows = 6;

// The local date of `now` minus the local date of `time`, in days.
qint64 calendarDaysBetween(const QDateTime& time, const QDateTime& now);

// The eight newest items of all five sources.
std::vector<ActivityItem> buildActivityFeed(const AppLocalizations& t,
                                            const ActivityFeedSources& in);
QString relativeTime(const AppLocalizations& t, const QDateTime& time, const QDateTime& now);

struct RecencyPill {
    QString label;
    QString color;
};
RecencyPill recencyPill(const AppLocalizations& t, const QDateTime& time, const QDateTime& now);

// {type ("document", ...), title, subtitle} for the activity panel.
QVariantList activityRows(const AppLocalizations& t, const std::vector<ActivityItem>& items,
                          const QDateTime& now);
// {title, subtitle, pill, pillColor} of the six most recently active.
QVariantList conversationRows(const AppLocalizations& t,
                              const std::vector<chat::Conversation>& conversations,
                              const QDateTime& now);

} // namespace zivazivu
