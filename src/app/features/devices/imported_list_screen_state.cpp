/*
 * Turns the imported records and day aggregates of one health group into name/value rows for QML.
 * load() parses the group key and passes it to run(), which awaits the loader and stores the
 * outcome in m_data. The row getters read that optional: unset means still loading, set but
 * without entries means there is nothing to list. State changes are announced through the single
 * changed() signal, on which the bound properties are read again.
 */
#include "features/devices/imported_list_screen_state.h"

#include "core/clock.h"
#include "features/devices/imported_lines.h"
#include "l10n/t.h"
#include "widgets/text_format.h"
#include "widgets/when_text.h"

#include <QPointer>
#include <QVariantMap>

namespace zivazivu {

namespace {

QVariantMap row(const QString& name, const QString& value) {
    return {{QStringLiteral("name"), name}, {QStringLiteral("value"), value}};
}

} // namespace

ImportedListScreenState::ImportedListScreenState(QObject* parent)
    : ImportedListScreenState(
          [](HealthGroup group, QDateTime now) {
              return loadImported(group, std::move(now), ImportedSources::server());
          },
          parent) {}

ImportedListScreenState::ImportedListScreenState(Loader loader, QObject* parent)
    : QObject(parent)
    , m_loader(std::move(loader)) {}

// Changing the group after load() updates the title but starts no new load.
void ImportedListScreenState::setGroup(const QString& group) {
    if (group == m_group)
        return;
    m_group = group;
    Q_EMIT changed();
}

QString ImportedListScreenState::title() const {
    const std::optional<HealthGroup> group = HealthGroupKey::parse(m_group);
    return group ? groupName(*group, *T()) : QString();
}

// False while nothing has loaded yet, so a view can tell loading from an empty result.
bool ImportedListScreenState::empty() const {
    return m_data && m_data->records.empty() && m_data->aggregates.empty();
}

QVariantList ImportedListScreenState::records() const {
    QVariantList rows;
    if (!m_data)
        return rows;
    const auto t = T();
    const QString tag = appLocaleTag();
    // Taken once, so that all rows are worded relative to the same moment.
    const QDateTime now = Clock::instance().now().toLocalTime();
    for (const HealthRecord& record : m_data->records)
        rows.append(row(describeRecord(record, *t, tag), fmtWhen(record.start.toLocalTime(), now)));
    return rows;
}

QVariantList ImportedListScreenState::aggregates() const {
    QVariantList rows;
    if (!m_data)
        return rows;
    const auto t = T();
    const QString tag = appLocaleTag();
    for (const HealthAggregate& aggregate : m_data->aggregates)
        rows.append(row(aggregateLine(aggregate, *t, tag),
                        fmtDayShort(aggregate.start.toLocalTime().date(), tag)));
    return rows;
}

void ImportedListScreenState::load() {
    // Sets the flag and reads its old value in one step; a second call returns even while the
    // first is still awaiting.
    if (std::exchange(m_started, true))
        return;
    const std::optional<HealthGroup> group = HealthGroupKey::parse(m_group);
    if (!group) {
        // An unknown key counts as loaded with no entries, which ends the loading state.
        m_data = ImportedData{};
        Q_EMIT changed();
        return;
    }
    run(*group);
}

QCoro::Task<void> ImportedListScreenState::run(HealthGroup group) {
    // The object may be destroyed during the await, so the pointer is checked before a member is
    // touched.
    QPointer<ImportedListScreenState> self(this);
    ImportedData data;
    try {
        data = co_await m_loader(group, Clock::instance().now());
    } catch (...) {
        data = {};
    }
    if (!self)
        co_return;
    m_data = std::move(data);
    Q_EMIT changed();
}

} // namespace zivazivu

#include "moc_imported_list_screen_state.cpp"
