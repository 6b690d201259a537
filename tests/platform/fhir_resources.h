// FHIR resources for the readers' tests: hand-made ones, the published files
// of the shared fixtures, and the search answers a server would make of them.
#pragma once

#include "core/platform/platform_reads.h"
#include "support/fixtures_dir.h"
#include "support/scoped_time_zone.h"

#include <boost/json.hpp>

#include <QByteArray>
#include <QFile>
#include <QString>

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace zivazivu::testing {

inline boost::json::object parse(std::string_view text) {
    return boost::json::parse(text).as_object();
}

// A copy of the resource with the members of `extra` added or replaced.
inline boost::json::object with(boost::json::object resource, std::string_view extra) {
    for (const auto& [key, value] : parse(extra))
        resource[key] = value;
    return resource;
}

inline boost::json::object bundleOf(const std::vector<boost::json::object>& resources) {
    boost::json::array entries;
    for (const auto& resource : resources)
        entries.push_back({{"resource", resource}, {"search", {{"mode", "match"}}}});
    return {{"resourceType", "Bundle"}, {"type", "searchset"}, {"entry", entries}};
}

inline FhirResources of(const boost::json::object& bundle, const char* type) {
    return PlatformReads::resourcesOf(bundle, type);
}

// A published file of the shared fixtures' fhir folder.
inline boost::json::object fixture(const char* name) {
    QFile file(fixturePath(QStringLiteral("fhir/") + QLatin1String(name)));
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error(std::string("missing fixture ") + name);
    const QByteArray bytes = file.readAll();
    return parse(std::string_view(bytes.constData(), bytes.size()));
}

// What a search of the type would answer from a bundle or a single resource:
// the matching resources, for observations those of the category.
inline boost::json::object searchset(const boost::json::object& source, const char* type,
                                     const char* category = nullptr) {
    std::vector<boost::json::object> resources;
    if (source.at("resourceType") == "Bundle") {
        for (const auto& entry : source.at("entry").as_array())
            resources.push_back(entry.at("resource").as_object());
    } else {
        resources.push_back(source);
    }
    std::vector<boost::json::object> matches;
    for (const auto& resource : resources) {
        if (resource.at("resourceType") != type)
            continue;
        if (category) {
            const auto* categories = resource.if_contains("category");
            const std::string all = categories ? boost::json::serialize(*categories) : "";
            if (all.find(std::string("\"") + category + "\"") == std::string::npos)
                continue;
        }
        matches.push_back(resource);
    }
    return bundleOf(matches);
}

inline QString isoDate(const QDateTime& time) {
    return time.toLocalTime().date().toString(Qt::ISODate);
}

} // namespace zivazivu::testing
