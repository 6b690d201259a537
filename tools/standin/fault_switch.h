// Faults a test or a demo sets on a frame through its control route: a
// status, a raw body or a delay for one method and path, until cleared.
//
//   PUT    /_standin/faults {"method": "GET", "path": "/activity", "status": 404}
//   PUT    /_standin/faults {"method": "GET", "path": "/bmi", "delay_ms": 11000}
//   PUT    /_standin/faults {"method": "GET", "path": "/moods", "body": "[{"}
//   GET    /_standin/faults   lists them
//   DELETE /_standin/faults   clears them
#pragma once

#include "standin/router.h"

#include <QByteArray>
#include <QHash>
#include <QString>

#include <optional>

namespace zivazivu::standin {

struct Fault {
    std::optional<int> status;      // answered instead of the route
    std::optional<QByteArray> body; // answered raw, with the status or 200
    int delayMs = 0;                // before the answer, whichever it is

    bool replacesAnswer() const { return status || body; }
};

class FaultSwitch {
public:
    // Adds the control routes to `router`.
    void addRoutes(Router& router);

    const Fault* find(const QByteArray& method, const QString& path) const;
    // The fault's own answer; for a fault that only delays, nothing.
    static void answer(http::Exchange& exchange, const Fault& fault);

private:
    QHash<QString, Fault> m_faults; // by method, blank, path
};

} // namespace zivazivu::standin
