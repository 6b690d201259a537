// A count with its noun as a Romanian server writes it: "1 notare",
// "3 notări", "20 de notări".
#pragma once

#include <QString>

namespace zivazivu::standin {

// `one` after 1; `many` after 0 and 2–19 (of each hundred); "de" and `many`
// after the rest.
QString romanianCount(qint64 count, const QString& one, const QString& many);

} // namespace zivazivu::standin
