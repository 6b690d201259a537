// The active person's vital-sign readings on the app server ("/vitals/").
#pragma once

#include "models/vitals_entry.h"

#include <QCoroTask>

#include <vector>

namespace zivazivu {

class VitalsApi {
public:
    VitalsApi() = delete;

    static QCoro::Task<std::vector<VitalsEntry>> list();
    // The stored reading.
    static QCoro::Task<VitalsEntry> create(VitalsEntry entry);
    static QCoro::Task<void> delete_(qint64 id);
};

} // namespace zivazivu
