// What the application knows of lab values itself: thirty common blood-test
// markers to pick from, and the seven groups any value is shown under.
#pragma once

#include "models/lab_result.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace zivazivu {

struct LabMarkerSpec {
    QString code;        // lower-case ASCII, sent as the result's "code"
    QString label;       // in the current language
    QString unit;        // proposed for the unit field
    QStringList aliases; // lower-case abbreviations the search also matches
};

// The catalogue, built at each call with the labels of the current language.
std::vector<LabMarkerSpec> kLabMarkers();

// Rows whose lower-cased label, code or an alias contains the trimmed,
// lower-cased query, in catalogue order; all rows for a blank query.
std::vector<LabMarkerSpec> searchLabMarkers(const QString& query);

// In display order.
enum class LabGroup { blood, biochemistry, heart, inflammation, coagulation, hormones, other };

inline constexpr LabGroup kLabGroups[] = {
    LabGroup::blood,       LabGroup::biochemistry, LabGroup::heart, LabGroup::inflammation,
    LabGroup::coagulation, LabGroup::hormones,     LabGroup::other};

// The group of a value, from its code and marker name alone.
LabGroup labGroupOf(const LabResult& result);

struct LabGroupText {
    // The group's name in the current language.
    static QString label(LabGroup group);
};

} // namespace zivazivu
