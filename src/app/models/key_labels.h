// An ordered table from a wire key to its label in the current language,
// built at each call so that a change of language shows at once.
#pragma once

#include <QString>

#include <optional>
#include <vector>

namespace zivazivu {

struct KeyLabel {
    QString key;
    QString label;

    friend bool operator==(const KeyLabel&, const KeyLabel&) = default;
};

using KeyLabels = std::vector<KeyLabel>;

std::optional<QString> labelOf(const KeyLabels& table, const QString& key);

} // namespace zivazivu
