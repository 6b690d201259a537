/*
 * Reads the two answers of a FHIR import: the preview, with a row for each entry found, and the
 * result, with what was added and what was left out. The two differ in strictness: a preview row
 * that isn't an object fails the preview, while such an entry in "not_added" is passed over.
 */
#include "models/fhir_import.h"

#include "models/json_typed_fields.h"
#include "models/model_list.h"

namespace zivazivu {

ImportItem ImportItem::fromJson(const boost::json::object& map) {
    ImportItem item;
    // The key is required, since it identifies the row and the "joins" of another row can refer to
    // it.
    item.key = json::integer(map, "key");
    item.kind = json::text(map, "kind", QStringLiteral("skipped"));
    item.resourceType = json::text(map, "resource_type", {});
    item.label = json::text(map, "label", {});
    item.date = json::text(map, "date");
    item.detail = json::text(map, "detail");
    item.duplicate = json::flag(map, "duplicate");
    item.reason = json::text(map, "reason");
    item.status = json::text(map, "status");
    item.verification = json::text(map, "verification");
    item.joins = json::optionalInteger(map, "joins");
    return item;
}

ImportPreview ImportPreview::fromJson(const boost::json::object& map) {
    ImportPreview preview;
    preview.source = json::text(map, "source");
    preview.items = json::listOf<ImportItem>(map, "items", json::NonObjects::Fail);
    // Both totals are taken from the server and not checked against the rows; a missing one
    // becomes 0.
    preview.importable = json::optionalInteger(map, "importable").value_or(0);
    preview.skipped = json::optionalInteger(map, "skipped").value_or(0);
    return preview;
}

ImportResult ImportResult::fromJson(const boost::json::object& map) {
    ImportResult result;
    result.added = json::optionalInteger(map, "added").value_or(0);
    if (const json::Object* byKind = json::optionalObject(map, "by_kind")) {
        // Pairs are appended as they come, because a map would sort the kinds and lose the
        // server's order.
        for (const auto& [kind, count] : *byKind) {
            const std::string_view key(kind.data(), kind.size());
            result.byKind.emplace_back(QString::fromUtf8(kind.data(), kind.size()),
                                       json::truncatedInteger(count, key));
        }
    }
    (void)json::optionalInteger(map, "skipped");
    for (const json::Object* left : json::objects(map, "not_added", json::NonObjects::Skip))
        result.notAdded.push_back(
            {json::text(*left, "label", QString()), json::text(*left, "reason")});
    return result;
}

} // namespace zivazivu
