// Laboratory values of the active person: read from the platform record
// first, saved by hand in batches on the app server.
#pragma once

#include "models/lab_result.h"

#include <QCoroTask>

#include <vector>

namespace zivazivu {

class LabsApi {
public:
    static QCoro::Task<std::vector<LabResult>> list();
    // The created values, in the order the server gives them.
    static QCoro::Task<std::vector<LabResult>> createMany(std::vector<LabResultDraft> drafts);
};

} // namespace zivazivu
