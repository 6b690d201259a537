// Symptom notes and series; a note that reads must write itself back into
// JSON that reads as the same note.
#include "fuzz_input.h"

#include "models/symptom_entry.h"
#include "models/symptom_series_entry.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    zivazivu::fuzz::readObject(data, size, [](const boost::json::object& o) {
        const auto note = zivazivu::SymptomEntry::fromJson(o);
        const auto again = zivazivu::SymptomEntry::fromJson(note.toJson());
        if (again.createdAt != note.createdAt || again.name != note.name ||
            again.photos.size() != note.photos.size() ||
            again.normalization.has_value() != note.normalization.has_value())
            std::abort();
    });
    zivazivu::fuzz::readObject(data, size, [](const boost::json::object& o) {
        const auto series = zivazivu::SymptomSeriesEntry::fromJson(o);
        series.lastSeverity();
        series.closedByUser();
    });
    zivazivu::fuzz::readObject(data, size, [](const boost::json::object& o) {
        zivazivu::SymptomCodeOption::fromJson(o);
        zivazivu::SymptomNormalization::fromJson(o).primary();
    });
    return 0;
}
