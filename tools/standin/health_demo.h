// What the demo family's phones have uploaded: device aggregates, device
// records and the link status, made for the 30 days before the stand-in's
// clock so that the dashboards always show a recent month.
#pragma once

#include <boost/json.hpp>

#include <QDateTime>

#include <map>

namespace zivazivu::standin {

struct HealthUploads {
    boost::json::array aggregates; // oldest first
    boost::json::array records;    // newest first
    boost::json::object status;    // the "/devices/health/status" answer
};

// By person id; a person without a phone has no entry.
std::map<qint64, HealthUploads> makeHealthUploads(const QDateTime& now);

} // namespace zivazivu::standin
