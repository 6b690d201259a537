/*
 * Picks the matching resources out of a FHIR search Bundle and rejects an answer of any other
 * shape by throwing TypeFailure.
 */
#include "core/platform/fhir_fields.h"
#include "core/platform/platform_reads.h"

namespace zivazivu {

using namespace Qt::StringLiterals;

FhirResources PlatformReads::resourcesOf(const json::Object& bundle, std::string_view type) {
    if (fhir::text(bundle, "resourceType") != u"Bundle"_s)
        throw TypeFailure("the search answer is not a Bundle");
    FhirResources resources;
    for (const json::Value& item : fhir::array(bundle, "entry")) {
        if (!item.is_object())
            throw TypeFailure("a Bundle entry is not an object");
        const json::Object& entry = item.get_object();
        const json::Object* searchMode = fhir::object(entry, "search");
        const std::optional<QString> mode =
            searchMode ? fhir::text(*searchMode, "mode") : std::nullopt;
        // Skipped before the checks below, since these entries may carry another type; an entry
        // without a mode equals neither and is kept.
        if (mode == u"include"_s || mode == u"outcome"_s)
            continue;
        const json::Value* resource = json::member(entry, "resource");
        if (!resource || !resource->is_object())
            throw TypeFailure("a Bundle entry has no resource");
        if (fhir::text(resource->get_object(), "resourceType") != QLatin1String(type))
            throw TypeFailure("a Bundle entry is not a " + std::string(type));
        // Stores the address of an object inside the bundle, not a copy, so the bundle must
        // outlive the result.
        resources.push_back(&resource->get_object());
    }
    return resources;
}

} // namespace zivazivu
