// Values the clients write into request bodies.
#pragma once

#include <boost/json.hpp>

#include <QDate>

#include <optional>
#include <vector>

namespace zivazivu::wire {

// A calendar date (YYYY-MM-DD), or JSON null.
boost::json::value dateOrNull(const std::optional<QDate>& date);
boost::json::array ids(const std::vector<qint64>& ids);

} // namespace zivazivu::wire
