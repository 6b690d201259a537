// Symptom notes and series; a note that reads must write itself back into
// JSON that reads as the same note. The coded reading's note on its primary
// code, and the words of a refused save from the server's detail.
#include "fuzz_input.h"

#include "core/network/http_failure.h"
#include "features/symptoms/assertion_note.h"
#include "features/symptoms/symptom_failure.h"
#include "l10n/app_localizations.h"
#include "l10n/t.h"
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
        if (const auto* code = zivazivu::SymptomNormalization::fromJson(o).primary())
            zivazivu::AssertionNote::textFor(*zivazivu::T(), code->attributes);
    });
    zivazivu::fuzz::readObject(data, size, [](const boost::json::object& o) {
        zivazivu::HttpResponse refusal;
        refusal.status = 422;
        refusal.body = o;
        zivazivu::describeSymptomFailure(
            *zivazivu::T(), std::make_exception_ptr(zivazivu::HttpFailure(
                                zivazivu::HttpFailure::Kind::BadResponse, {}, std::move(refusal))));
    });
    return 0;
}
