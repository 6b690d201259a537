/*
 * Converts the coded reading of a symptom note and its codes between JSON and structs, and picks
 * the code that stands for the reading. The codes keep the order in which they were read, and that
 * order matters, because the choice falls back on it.
 */
#include "models/symptom_normalization.h"

#include <algorithm>

namespace zivazivu {

NormalizationCode NormalizationCode::fromJson(const json::Object& o) {
    return NormalizationCode{
        .code = json::text(o, "code", QString()),
        .label = json::text(o, "label", QString()),
        .isPrimary = json::flag(o, "is_primary"),
        .confidence = json::optionalReal(o, "confidence"),
        .attributes = json::objectMember(o, "attributes"),
    };
}

// An unset confidence is written as null, so the key stays present. The attributes go out as held,
// whatever keys they contain.
json::Object NormalizationCode::toJson() const {
    return {{"code", json::toJson(code)},
            {"label", json::toJson(label)},
            {"is_primary", isPrimary},
            {"confidence", json::orNull(confidence)},
            {"attributes", attributes}};
}

SymptomNormalization SymptomNormalization::fromJson(const json::Object& o) {
    SymptomNormalization n;
    // A reading without an id gets 0, and toJson then writes that 0 as its id.
    n.id = json::optionalInteger(o, "id").value_or(0);
    n.label = json::text(o, "label", QString());
    // The fallback is the value n was built with, so the default is stated only in the struct.
    n.source = json::text(o, "source", n.source);
    n.confidence = json::optionalReal(o, "confidence");
    n.modelId = json::text(o, "model_id");
    for (const json::Object* code : json::objects(o, "codes", json::NonObjects::Skip))
        n.codes.push_back(NormalizationCode::fromJson(*code));
    return n;
}

json::Object SymptomNormalization::toJson() const {
    boost::json::array codeObjects;
    for (const NormalizationCode& code : codes)
        codeObjects.push_back(code.toJson());
    return {{"id", id},
            {"label", json::toJson(label)},
            {"source", json::toJson(source)},
            {"confidence", json::orNull(confidence)},
            {"model_id", json::orNull(modelId)},
            {"codes", std::move(codeObjects)}};
}

// The pointer leads into codes: it is valid only while this reading lives and its vector is not
// changed.
const NormalizationCode* SymptomNormalization::primary() const {
    // This case must leave first, since front() below needs at least one code.
    if (codes.empty())
        return nullptr;
    const auto found = std::find_if(codes.begin(), codes.end(),
                                    [](const NormalizationCode& c) { return c.isPrimary; });
    return found != codes.end() ? &*found : &codes.front();
}

SymptomCodeOption SymptomCodeOption::fromJson(const json::Object& o) {
    // A missing code or label becomes an empty text.
    return SymptomCodeOption{.code = json::text(o, "code", QString()),
                             .label = json::text(o, "label", QString())};
}

} // namespace zivazivu
