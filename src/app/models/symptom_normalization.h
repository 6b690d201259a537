// The server's coded reading of a symptom note, and one hit of the code
// search.
#pragma once

#include "models/json_fields.h"

#include <QString>

#include <optional>
#include <vector>

namespace zivazivu {

struct NormalizationCode {
    QString code;
    QString label;
    bool isPrimary = false;
    std::optional<double> confidence;
    json::Object attributes;

    static NormalizationCode fromJson(const json::Object& object);
    json::Object toJson() const;
};

struct SymptomNormalization {
    qint64 id = 0;
    QString label;
    QString source = QStringLiteral("auto"); // who set it
    std::optional<double> confidence;
    std::optional<QString> modelId;
    std::vector<NormalizationCode> codes;

    static SymptomNormalization fromJson(const json::Object& object);
    json::Object toJson() const;

    // The first primary code, else the first code; none without codes.
    const NormalizationCode* primary() const;
};

struct SymptomCodeOption {
    QString code;
    QString label;

    static SymptomCodeOption fromJson(const json::Object& object);
};

} // namespace zivazivu
