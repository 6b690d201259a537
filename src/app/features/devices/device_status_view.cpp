/*
 * Flattens a device status into the map of ready-made texts that QML draws, one row for each
 * health group before "profile". It keeps no state: the time and the translations are passed in,
 * so the same input gives the same map. The small helpers each settle one text and what it says
 * when data is missing.
 */
#include "features/devices/device_status_view.h"

#include "features/devices/imported_lines.h"
#include "l10n/app_localizations.h"
#include "models/health_types.h"
#include "widgets/when_text.h"

#include <QColor>
#include <QVariantList>

namespace zivazivu {

namespace {

QString providerName(const std::optional<QString>& provider, const AppLocalizations& t) {
    // An absent provider equals neither literal and so gets the general title, as does an unknown
    // one.
    if (provider == u"health_connect")
        return QStringLiteral("Health Connect");
    if (provider == u"apple_health")
        return QStringLiteral("Apple Health");
    return t.hdBasicTitle();
}

QString syncLine(const DeviceHealthStatus& status, const QDateTime& now,
                 const AppLocalizations& t) {
    if (!status.lastSyncAt)
        return t.hdNeverSynced();
    return t.hdLastSync(fmtWhen(*status.lastSyncAt, now)) + QStringLiteral(" · ") +
           t.hdImportedCount(static_cast<int>(status.total()));
}

QString countText(qint64 count, const std::optional<QDateTime>& lastSync, const QDateTime& now) {
    // A count of zero gives the dash even when a sync time is known; 12 points without a sync time
    // give "12" alone.
    if (count == 0)
        return QStringLiteral("—");
    if (!lastSync)
        return QString::number(count);
    return QString::number(count) + QStringLiteral(" · ") + fmtWhen(*lastSync, now);
}

} // namespace

QVariantMap deviceStatusView(const DeviceHealthStatus& status, const QDateTime& now,
                             const AppLocalizations& t) {
    QVariantList rows;
    // The groups are walked by their enum numbers from 0, so a group numbered after profile would
    // get no row.
    for (int i = 0; i < int(HealthGroup::profile); ++i) {
        const auto group = HealthGroup(i);
        const QString key = HealthGroupKey::name(group);
        // The iterator tells a group with no sync entry from one that has it; value() would return
        // a default date for both.
        const auto sync = status.lastSync.constFind(key);
        rows.append(QVariantMap{
            {QStringLiteral("group"), key},
            {QStringLiteral("name"), groupName(group, t)},
            {QStringLiteral("value"),
             countText(status.counts.value(key, 0),
                       sync != status.lastSync.cend() ? std::optional(*sync) : std::nullopt,
                       now)}});
    }
    return {
        {QStringLiteral("connected"), status.connected},
        {QStringLiteral("connectedColor"), QColor(0x10B981)},
        {QStringLiteral("provider"), providerName(status.provider, t)},
        {QStringLiteral("line"), syncLine(status, now, t)},
        {QStringLiteral("rows"), rows},
    };
}

} // namespace zivazivu
