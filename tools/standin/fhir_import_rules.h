// What the record can take from a posted FHIR Bundle: each entry sorted into
// a kind, or skipped with a reason code, and duplicates of what the record
// already holds marked.
#pragma once

#include "standin/assistant_record.h"

#include "core/platform/loinc_measures.h"

#include <boost/json.hpp>

#include <vector>

namespace zivazivu::standin {

struct ImportRow {
    qint64 key = 0;
    std::string kind; // "skipped" with a reason
    std::string resourceType;
    std::string label;
    std::string date;
    std::string detail;
    std::string reason;
    // The source's clinical and verification status codes.
    std::string status;
    std::string verification;
    bool duplicate = false;
    const boost::json::object* resource = nullptr;
    // The concept the label was read from (the referenced Medication's code
    // for a statement naming one): its codings are kept as they came.
    const boost::json::object* named = nullptr;
    // Who gave a vaccine, or whom a visit was with: the name shown, or the
    // name of the resource referenced.
    std::string performer;
    // A vital sign or body measure: its entry of the shared table (none for
    // a blood-pressure panel). When it was measured, or when a visit began,
    // as the server writes times.
    const loinc::Measure* measure = nullptr;
    std::string measuredAt;
    // A height or BMI: the key of the weight whose weigh-in it joins.
    qint64 joins = 0;
};

// A body measure other than the weight (a height, a BMI) joins the weigh-in
// of the same time; a weight makes one.
bool joinsWeighIn(const ImportRow& row);
bool isWeight(const ImportRow& row);

// Fails with 422 when the body holds no bundle with an "entry" list. The
// rows point into the body.
std::vector<ImportRow> importRows(const boost::json::object& body, AssistantRecord& record);

boost::json::object previewOf(const boost::json::object& body, const std::vector<ImportRow>& rows);

// Adds the selected rows that are not skipped; the answer of the apply names
// each selected row it did not add, with the reason.
boost::json::object applyRows(const std::vector<ImportRow>& rows, const boost::json::array& select,
                              AssistantRecord& record);

} // namespace zivazivu::standin
