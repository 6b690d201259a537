/*
 * Gives the assistant one way to a person's lists, sending the tracking names to PersonRecords and
 * the others to the store's "record" object, and creating a list that is missing, so callers never
 * test for absence.
 */
#include "standin/assistant_record.h"

#include "standin/person_scope.h"

namespace zivazivu::standin {
namespace {

// The names kept by PersonRecords; mutableList() and add() must both ask here, or entries would be
// written to one place and read from another.
bool isTracking(std::string_view name) {
    return name == "vitals" || name == "bmi" || name == "calendar_events";
}

} // namespace

AssistantRecord::AssistantRecord(JsonStore& store, PersonRecords& records, qint64 personId)
    : m_store(store)
    , m_records(records)
    , m_personId(personId) {}

QString AssistantRecord::displayName() const {
    const boost::json::object* entry = person(m_store, m_personId);
    // An unknown person gives an empty name, not an error.
    return entry ? textOf(*entry, "display_name") : QString();
}

boost::json::array& AssistantRecord::mutableList(std::string_view name) {
    if (isTracking(name))
        return m_records.entries(name, QString::number(m_personId));
    // Both levels, the person and the list, are made on first use, so even a read leaves an empty
    // list in the store.
    boost::json::value& lists = m_store["record"].as_object()[std::to_string(m_personId)];
    if (!lists.is_object())
        lists = boost::json::object();
    boost::json::value& list = lists.as_object()[name];
    if (!list.is_array())
        list = boost::json::array();
    return list.as_array();
}

const boost::json::array& AssistantRecord::list(std::string_view name) {
    return mutableList(name);
}

boost::json::object AssistantRecord::add(std::string_view name, boost::json::object entry) {
    // An entry dated by what it records (an imported weigh-in) keeps its time.
    if (!entry.contains("created_at"))
        entry["created_at"] = serverNow();
    if (isTracking(name))
        return m_records.add(name, QString::number(m_personId), std::move(entry));
    // The id is set before the push, so the stored entry and the returned copy carry the same one.
    entry["id"] = nextId(m_store);
    mutableList(name).push_back(entry);
    return entry;
}

} // namespace zivazivu::standin
