// Lab results the server created from a hand entry, as they travel through
// QML from the entry dialog to the record page.
#pragma once

#include "models/lab_result.h"

#include <QMetaType>

#include <vector>

namespace zivazivu {

struct CreatedLabs {
    std::vector<LabResult> results;
};

} // namespace zivazivu

Q_DECLARE_METATYPE(zivazivu::CreatedLabs)
