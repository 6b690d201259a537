/*
 * Scans the table in order, so the first of several equal keys wins and an unknown key gives none.
 */
#include "models/key_labels.h"

#include <algorithm>

namespace zivazivu {

std::optional<QString> labelOf(const KeyLabels& table, const QString& key) {
    const auto it = std::find_if(table.begin(), table.end(),
                                 [&](const KeyLabel& entry) { return entry.key == key; });
    if (it == table.end())
        return std::nullopt;
    return it->label;
}

} // namespace zivazivu
