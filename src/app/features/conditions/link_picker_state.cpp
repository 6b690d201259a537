/*
 * Lists the items that can be linked to a condition and links the one chosen. Opening picks a
 * type, which empties the candidates and starts a load; show then rebuilds the rows and notifies
 * the view. Two counters guard the waits: m_latest lets only the newest load deliver, and
 * m_opening keeps a link begun in an earlier opening from touching the present one.
 */
#include "features/conditions/link_picker_state.h"

#include "core/error_text.h"
#include "features/conditions/condition_views.h"
#include "features/conditions/condition_visuals.h"
#include "l10n/locale_format.h"
#include "l10n/t.h"
#include "services/conditions_api.h"

#include <QLoggingCategory>
#include <QPointer>

#include <algorithm>

namespace zivazivu {

using namespace Qt::StringLiterals;

namespace {

Q_LOGGING_CATEGORY(lcPicker, "zivazivu.conditions.links")

const QStringList& linkableTypes() {
    static const QStringList types{u"symptom"_s, u"medication"_s, u"document"_s, u"event"_s};
    return types;
}

} // namespace

LinkPickerState::LinkPickerState(QObject* parent)
    : QObject(parent) {}

void LinkPickerState::open(qint64 conditionId) {
    ++m_opening;
    m_conditionId = conditionId;
    m_linked = false;
    // A link still running from the earlier opening will return without clearing this, so it has
    // to be cleared here.
    m_linkingId.reset();
    chooseType(u"symptom"_s);
}

void LinkPickerState::chooseType(const QString& type) {
    // A type outside the four offered is ignored and the present list stays.
    if (!linkableTypes().contains(type))
        return;
    m_type = type;
    // No value means loading, as distinct from an empty list, which means no candidates.
    m_items.reset();
    show();
    load(++m_latest);
}

QVariantList LinkPickerState::types() const {
    const auto t = T();
    QVariantList list;
    for (const QString& type : linkableTypes())
        list.append(QVariantMap{{u"type"_s, type},
                                {u"label"_s, timelineTypeLabel(*t, type)},
                                {u"icon"_s, linkTypeIcon(type)},
                                {u"color"_s, linkTypeColor(type)},
                                {u"selected"_s, type == m_type}});
    return list;
}

void LinkPickerState::show() {
    std::vector<QVariantMap> rows;
    const auto t = T();
    const LocaleFormat format = LocaleFormat::current();
    for (const ConditionTimelineItem& item : m_items.value_or(std::vector<ConditionTimelineItem>{}))
        rows.push_back(timelineRowView(item, *t, format));
    m_rows.setViews(rows);
    Q_EMIT changed();
}

QCoro::Task<void> LinkPickerState::load(quint64 request) {
    QPointer<LinkPickerState> self(this);
    std::vector<ConditionTimelineItem> items;
    try {
        items = co_await ConditionsApi::candidates(m_conditionId, m_type);
    } catch (...) {
        // A failure is only logged: items stays empty, so the loading state ends with no rows.
        qCInfo(lcPicker).noquote()
            << "the candidates could not be read:" << errorText(std::current_exception());
    }
    if (!self || request != m_latest)
        co_return;
    m_items = std::move(items);
    show();
}

void LinkPickerState::link(int index) {
    // One link at a time: further taps are ignored until m_linkingId is cleared. The index counts
    // in m_items, from which the rows are built in the same order.
    if (m_linkingId || !m_items || index < 0 || index >= int(m_items->size()))
        return;
    runLink(m_items->at(size_t(index)));
}

// Takes the item by value, since m_items can be reset or replaced while the call is under way.
QCoro::Task<void> LinkPickerState::runLink(ConditionTimelineItem item) {
    QPointer<LinkPickerState> self(this);
    const quint64 opening = m_opening;
    m_linkingId = item.id;
    Q_EMIT changed();
    bool done = false;
    try {
        co_await ConditionsApi::link(m_conditionId, item.type, item.id);
        done = true;
    } catch (...) {
        qCInfo(lcPicker).noquote()
            << "the item could not be linked:" << errorText(std::current_exception());
    }
    if (!self || opening != m_opening)
        co_return;
    if (done) {
        m_linked = true;
        // Choosing another type during the call may have left the candidates unloaded.
        if (m_items)
            std::erase_if(*m_items,
                          [&](const ConditionTimelineItem& c) { return c.id == item.id; });
    }
    // Cleared after a failure too, so that the item, still in the list, can be tried again.
    m_linkingId.reset();
    show();
}

} // namespace zivazivu

#include "moc_link_picker_state.cpp"
