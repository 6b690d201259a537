// What one load of the vitals dashboard gathers for a period: device
// aggregates and records, the vitals entries and whether a device is linked.
#pragma once

#include "models/health_aggregate.h"
#include "models/health_record.h"
#include "models/vitals_entry.h"
#include "widgets/health_period.h"

#include <QCoroTask>

#include <functional>
#include <vector>

namespace zivazivu {

struct VitalsData {
    std::vector<HealthAggregate> heartRate;    // "heart_rate", 4 h
    std::vector<HealthAggregate> heartByDay;   // resting, HRV, breathing, walking, per day
    std::vector<HealthAggregate> oxygenBreath; // "spo2", "respiratory_rate", 4 h
    std::vector<VitalsEntry> entries;          // measured at or after the period's start
    std::vector<HealthRecord> events;          // ECGs and heart alerts
    bool connected = false;
    std::vector<HealthAggregate> extraAggregates; // "vo2_max" per day, then "noise_exposure"
    std::vector<HealthRecord> extraRecords;       // recovery, temperatures, breathing
};

// The requests of one load, replaceable in tests.
struct VitalsSources {
    std::function<QCoro::Task<std::vector<HealthAggregate>>(PeriodRange, QStringList, QString)>
        aggregates;
    std::function<QCoro::Task<std::vector<HealthRecord>>(PeriodRange, QStringList)> records;
    std::function<QCoro::Task<std::vector<VitalsEntry>>()> entries;
    std::function<QCoro::Task<bool>()> connected;

    // Through HealthApi, VitalsApi and DevicesApi.
    static VitalsSources server();
};

// Runs the nine requests together. A failure of the heart, oxygen, entries
// or events requests fails the load; the device link reads as false and the
// extra lists as empty when theirs fail.
QCoro::Task<VitalsData> loadVitals(PeriodRange window, VitalsSources sources);

} // namespace zivazivu
