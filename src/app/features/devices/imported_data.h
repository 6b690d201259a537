// What the imported-data list of one group reads: its record kinds and day
// aggregates of the last 30 days, as the phone uploaded them.
#pragma once

#include "models/health_aggregate.h"
#include "models/health_record.h"
#include "models/health_types.h"

#include <QCoroTask>
#include <QDateTime>
#include <QStringList>

#include <functional>
#include <vector>

namespace zivazivu {

struct ImportedRequests {
    QStringList kinds;   // the group's record kinds
    QStringList metrics; // its aggregate metrics; the "special" types are never asked for
};

ImportedRequests importedRequestsFor(HealthGroup group);

struct ImportedData {
    std::vector<HealthRecord> records;       // as received
    std::vector<HealthAggregate> aggregates; // newest first
};

// The two reads, replaceable in tests.
struct ImportedSources {
    std::function<QCoro::Task<std::vector<HealthRecord>>(QDateTime from, QStringList kinds)>
        records;
    std::function<QCoro::Task<std::vector<HealthAggregate>>(QDateTime from, QStringList metrics)>
        aggregates;

    // Through HealthApi: records with the default limit, day aggregates.
    static ImportedSources server();
};

// From `now` minus 30 days, with no end: the records, then the aggregates,
// one after the other; a read with nothing to ask is not sent. Either
// failing fails the load.
QCoro::Task<ImportedData> loadImported(HealthGroup group, QDateTime now, ImportedSources sources);

} // namespace zivazivu
