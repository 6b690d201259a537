// A doctor share link: an address of the person's record, valid for a number
// of days.
#pragma once

#include <boost/json.hpp>

#include <QDateTime>
#include <QString>

#include <optional>

namespace zivazivu {

struct ShareLink {
    qint64 id = 0;
    QString url;
    std::optional<QString> label;
    QDateTime expiresAt; // as parsed: UTC when the server wrote a zone or none
    qint64 views = 0;
    bool active = false;

    static ShareLink fromJson(const boost::json::object& map);
};

} // namespace zivazivu
