// The active person's weigh-ins on the app server ("/bmi").
#pragma once

#include "models/bmi_entry.h"

#include <QCoroTask>

#include <vector>

namespace zivazivu {

class BmiApi {
public:
    BmiApi() = delete;

    static QCoro::Task<std::vector<BmiEntry>> list();
    static QCoro::Task<BmiEntry> create(BmiEntry entry, QDateTime measuredAt);
    static QCoro::Task<void> delete_(qint64 id);
};

} // namespace zivazivu
