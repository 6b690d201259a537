// The server's series of symptom notes over days: listed by time window,
// closed, reopened and deleted.
#pragma once

#include "models/symptom_series_entry.h"

#include <QCoroTask>
#include <QDateTime>

#include <vector>

namespace zivazivu {

class SymptomSeriesApi {
public:
    // The series that touch the window; both ends are sent as naive UTC.
    static QCoro::Task<std::vector<SymptomSeriesEntry>> list(QDateTime since, QDateTime until);
    static QCoro::Task<SymptomSeriesEntry> close(qint64 id);
    static QCoro::Task<SymptomSeriesEntry> reopen(qint64 id);
    static QCoro::Task<void> delete_(qint64 id);
};

} // namespace zivazivu
