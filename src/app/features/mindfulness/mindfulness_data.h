// What one load of the mindfulness screen gathers for a period: the mood
// notes, the meditation and breathing sessions and whether a device is linked.
#pragma once

#include "models/health_record.h"
#include "models/mood_entry.h"
#include "widgets/health_period.h"

#include <QCoroTask>

#include <functional>
#include <vector>

namespace zivazivu {

struct MindfulnessData {
    std::vector<MoodEntry> moods;
    std::vector<HealthRecord> records; // kind "mindfulness"
    bool connected = false;
};

// The requests of one load, replaceable in tests.
struct MindfulnessSources {
    std::function<QCoro::Task<std::vector<MoodEntry>>(PeriodRange)> moods;
    std::function<QCoro::Task<std::vector<HealthRecord>>(PeriodRange)> records;
    std::function<QCoro::Task<bool>()> connected;

    // Through MoodApi, HealthApi and DevicesApi.
    static MindfulnessSources server();
};

// Runs the three requests together. A failure of the notes or the sessions
// fails the load; the device link reads as false when its request fails.
QCoro::Task<MindfulnessData> loadMindfulness(PeriodRange window, MindfulnessSources sources);

// Stores a session of that many minutes that ends now.
QCoro::Task<void> postMindfulnessSession(qint64 minutes);

// The value rounded when there is one, else the whole minutes to its end,
// else 0.
qint64 sessionMinutes(const HealthRecord& record);

} // namespace zivazivu
