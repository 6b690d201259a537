#include "features/notifications/new_data_notice.h"

#include "core/clock.h"
#include "l10n/locale_format.h"
#include "l10n/t.h"
#include "services/record_notices_api.h"

#include <QPointer>

#include <algorithm>
#include <array>
#include <utility>

namespace zivazivu {

using namespace Qt::StringLiterals;

NewDataNoticeState::NewDataNoticeState(QObject* parent)
    : QObject(parent) {}

void NewDataNoticeState::load() {
    if (std::exchange(m_started, true))
        return;
    fetch();
}

QCoro::Task<void> NewDataNoticeState::fetch() {
    QPointer<NewDataNoticeState> self(this);
    std::vector<AppNotification> list;
    try {
        list = co_await NotificationsApi::list();
    } catch (...) {
        co_return;
    }
    if (!self)
        co_return;
    std::erase_if(list, [](const AppNotification& n) { return n.readAt.has_value(); });
    std::stable_sort(
        list.begin(), list.end(),
        [](const AppNotification& a, const AppNotification& b) { return a.day > b.day; });
    m_items = std::move(list);
    Q_EMIT changed();
}

void NewDataNoticeState::open(qint64 id) {
    const auto found = std::find_if(m_items.begin(), m_items.end(),
                                    [id](const AppNotification& n) { return n.id == id; });
    if (found == m_items.end())
        return;
    AppNotification notification = *found;
    std::erase_if(m_items, [id](const AppNotification& n) { return n.id == id; });
    Q_EMIT changed();
    markRead(std::move(notification));
}

QCoro::Task<void> NewDataNoticeState::markRead(AppNotification notification) {
    QPointer<NewDataNoticeState> self(this);
    try {
        co_await NotificationsApi::markRead(notification.id);
    } catch (...) {
        // Still unread on the server: it comes back with the next notice.
    }
    if (!self)
        co_return;
    std::optional<QString> type;
    try {
        type = notification.mainResourceType();
    } catch (...) {
        // Malformed counts name no section of their own.
    }
    Q_EMIT sectionOpened(sectionForResourceType(type));
}

QVariantList NewDataNoticeState::items() const {
    const QDate today = Clock::instance().now().toLocalTime().date();
    QVariantList list;
    for (const AppNotification& n : m_items)
        list.append(QVariantMap{{u"id"_s, n.id},
                                {u"text"_s, n.body && !n.body->isEmpty() ? *n.body : n.title},
                                {u"dayText"_s, describeNotificationDay(n.day, today)}});
    return list;
}

QString describeNotificationDay(const QDateTime& day, QDate today) {
    const QDate date = day.toLocalTime().date();
    const qint64 days = date.daysTo(today);
    if (days == 0)
        return T()->dtAzi();
    if (days == 1)
        return T()->dtIeri();
    return LocaleFormat::current().skeleton(date, u"MMMd"_s);
}

QString sectionForResourceType(const std::optional<QString>& type) {
    static const std::array<std::pair<const char16_t*, const char16_t*>, 9> kSections = {{
        {u"Condition", u"conditions"},
        {u"AllergyIntolerance", u"allergies"},
        {u"Immunization", u"immunizations"},
        {u"MedicationStatement", u"medications"},
        {u"MedicationAdministration", u"medications"},
        {u"DocumentReference", u"documents"},
        {u"Encounter", u"visits"},
        {u"Appointment", u"visits"},
        {u"Observation", u"labs"},
    }};
    if (type)
        for (const auto& [resource, section] : kSections)
            if (*type == QStringView(resource))
                return QString::fromUtf16(section);
    return u"timeline"_s;
}

} // namespace zivazivu

#include "moc_new_data_notice.cpp"
