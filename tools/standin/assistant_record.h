// The one place the stand-in assistant reads and writes a person's record:
// the lists of the record routes and the tracking collections, by person.
#pragma once

#include "standin/json_store.h"
#include "standin/person_records.h"

#include <boost/json.hpp>

#include <QString>

namespace zivazivu::standin {

class AssistantRecord {
public:
    AssistantRecord(JsonStore& store, PersonRecords& records, qint64 personId);

    qint64 personId() const { return m_personId; }
    QString displayName() const;

    // "medications", "diseases", "allergies", "labs", "symptoms",
    // "documents", "immunizations", "intakes" of the record, and the
    // tracking "vitals", "bmi" and "calendar_events"; empty when the person
    // has none.
    const boost::json::array& list(std::string_view name);
    // The same list to change in place.
    boost::json::array& mutableList(std::string_view name);
    // Appends an entry with a fresh id and, unless it has its own, the
    // server's time; returns it.
    boost::json::object add(std::string_view name, boost::json::object entry);

private:
    JsonStore& m_store;
    PersonRecords& m_records;
    qint64 m_personId;
};

} // namespace zivazivu::standin
