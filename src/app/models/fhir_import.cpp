#include "models/fhir_import.h"

#include "models/json_read.h"

namespace zivazivu {

ImportItem ImportItem::fromJson(const boost::json::object& map) {
    ImportItem item;
    item.key = json::requiredTruncated(map, "key");
    item.kind = json::textForm(map, "kind", QStringLiteral("skipped"));
    item.resourceType = json::textForm(map, "resource_type", {});
    item.label = json::textForm(map, "label", {});
    item.date = json::optTextForm(map, "date");
    item.detail = json::optTextForm(map, "detail");
    item.duplicate = json::flag(map, "duplicate");
    item.reason = json::optTextForm(map, "reason");
    return item;
}

ImportPreview ImportPreview::fromJson(const boost::json::object& map) {
    ImportPreview preview;
    preview.source = json::optTextForm(map, "source");
    preview.items = json::listOf<ImportItem>(map, "items", json::Elements::Strict);
    preview.importable = json::optTruncated(map, "importable").value_or(0);
    preview.skipped = json::optTruncated(map, "skipped").value_or(0);
    return preview;
}

ImportResult ImportResult::fromJson(const boost::json::object& map) {
    ImportResult result;
    result.added = json::optTruncated(map, "added").value_or(0);
    if (const boost::json::object* byKind = json::optObject(map, "by_kind")) {
        for (const auto& [kind, count] : *byKind) {
            const std::string_view key(kind.data(), kind.size());
            result.byKind.emplace_back(QString::fromUtf8(kind.data(), kind.size()),
                                       json::truncated(count, key));
        }
    }
    (void)json::optTruncated(map, "skipped");
    return result;
}

} // namespace zivazivu
