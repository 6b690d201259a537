// The elements of FHIR resources as the stand-in's import reads them: a
// missing or mistyped element reads as none.
#pragma once

#include "core/platform/loinc_measures.h"

#include <boost/json.hpp>

#include <string>
#include <string_view>

namespace zivazivu::standin::fhir {

const boost::json::object* objectIn(const boost::json::object& map, std::string_view key);
const boost::json::array* arrayIn(const boost::json::object& map, std::string_view key);
std::string textIn(const boost::json::object& map, std::string_view key);
const boost::json::object* firstCoding(const boost::json::object* codeable);
// A concept's text, else its first coding's display, else its code.
std::string conceptText(const boost::json::object* codeable);
// A quantity's number as its measure keeps it, or null: absent, or in a
// unit the measure is not read in.
boost::json::value numberIn(const boost::json::object& observation,
                            const loinc::Measure* measure = nullptr);
// A lab result's number, or the text of one given without a number (a
// written or coded value); null for neither.
boost::json::value resultIn(const boost::json::object& observation);
// A time of the bundle as the server writes times: naive UTC; a date alone
// stays a date.
std::string serverTimeOf(const std::string& written);
// The day a FHIR date begins: "2015" and "2015-01" on their first day, a
// time on its day; empty for none.
std::string firstDay(const std::string& written);
// A blood pressure component's number by its LOINC code.
boost::json::value component(const boost::json::object& observation, std::string_view loinc);
// The code of the first coding of a status concept ("clinicalStatus").
std::string statusCode(const boost::json::object& resource, std::string_view key);

} // namespace zivazivu::standin::fhir
