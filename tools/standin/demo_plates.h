// The two plates drawn for the demo (kept beside the stand-in as JPEG
// files): what the meal analysis knows of each, and the demo meals that show
// them.
#pragma once

#include "standin/media_library.h"
#include "standin/person_records.h"

#include <boost/json.hpp>

#include <QByteArray>
#include <QString>

#include <vector>

namespace zivazivu::standin {

struct DemoPlate {
    QString fileName;
    QByteArray bytes;
    // The detailed analysis, without its ids.
    boost::json::object analysis;
};

const std::vector<DemoPlate>& demoPlates();

// A week of the account holder's meals entered by hand, relative to the
// stand-in's clock: those of an earlier run are replaced, and the photo
// meals get their plate stored anew (uploads live in memory only).
void addDemoMeals(PersonRecords& records, MediaLibrary& media);

} // namespace zivazivu::standin
