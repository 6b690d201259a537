// One symptom note with its photos and the server's coded reading.
#pragma once

#include "models/json_fields.h"
#include "models/symptom_normalization.h"

#include <QAnyStringView>
#include <QDateTime>
#include <QMetaType>
#include <QString>

#include <optional>
#include <vector>

namespace zivazivu {

struct SymptomPhoto {
    qint64 id = 0;
    QString url;
    std::optional<qint64> width;
    std::optional<qint64> height;

    static SymptomPhoto fromJson(const json::Object& object);
    json::Object toJson() const;
};

struct SymptomEntry {
    qint64 id = 0;
    QString name;
    std::optional<qint64> severity;
    std::optional<QString> note;
    std::optional<QString> source; // "manual" for notes typed here
    QDateTime createdAt;           // local time
    std::vector<SymptomPhoto> photos;
    std::optional<QString> rawText; // the user's own words
    std::optional<SymptomNormalization> normalization;

    static SymptomEntry fromJson(const json::Object& object);
    json::Object toJson() const;
};

// The time reader of symptom notes: a time or a plain date without
// designator is UTC; the result is in local time. Throws FormatFailure.
QDateTime parseSymptomTime(QAnyStringView text);

} // namespace zivazivu

Q_DECLARE_METATYPE(zivazivu::SymptomEntry)
