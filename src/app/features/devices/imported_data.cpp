/*
 * Works out which keys a health group has to ask for and reads them from the two sources.
 * importedRequestsFor() sorts the group's keys by how they are kept, and loadImported() sends one
 * request for each list that is not empty, the second only after the first has ended.
 */
#include "features/devices/imported_data.h"

#include "services/health_api.h"

#include <algorithm>

namespace zivazivu {

namespace {

constexpr qint64 kWindowSecs = 30 * 24 * 3600;

QStringList textsOf(const std::vector<std::string_view>& keys) {
    QStringList texts;
    // A string_view need not end in a null character, so its length is passed along.
    for (std::string_view key : keys)
        texts.append(QString::fromLatin1(key.data(), qsizetype(key.size())));
    return texts;
}

} // namespace

ImportedRequests importedRequestsFor(HealthGroup group) {
    return {textsOf(healthKeys(group, HealthKeep::record)),
            textsOf(healthKeys(group,
                               {HealthKeep::every4h, HealthKeep::dailyAvg, HealthKeep::dailySum}))};
}

ImportedSources ImportedSources::server() {
    ImportedSources sources;
    sources.records = [](QDateTime from, QStringList kinds) {
        return HealthApi::records(std::move(from), std::move(kinds));
    };
    sources.aggregates = [](QDateTime from, QStringList metrics) {
        return HealthApi::aggregates(std::move(from), std::move(metrics), QStringLiteral("day"));
    };
    return sources;
}

// The parameters are taken by value so that the coroutine owns them across its waits; references
// could dangle once the caller moves on.
QCoro::Task<ImportedData> loadImported(HealthGroup group, QDateTime now, ImportedSources sources) {
    const ImportedRequests requests = importedRequestsFor(group);
    const QDateTime from = now.addSecs(-kWindowSecs);
    ImportedData data;
    if (!requests.kinds.isEmpty())
        data.records = co_await sources.records(from, requests.kinds);
    if (!requests.metrics.isEmpty())
        data.aggregates = co_await sources.aggregates(from, requests.metrics);
    // Newest first holds only if the source returns its aggregates oldest first, as nothing is
    // sorted here.
    std::ranges::reverse(data.aggregates);
    co_return data;
}

} // namespace zivazivu
