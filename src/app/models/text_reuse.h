// The texts of one list read, kept while it lasts: a text that recurs from
// entry to entry (a name, a source, a code, a label) becomes one shared
// QString rather than one conversion and one allocation per entry.
#pragma once

#include "models/outermost_scope.h"

#include <QString>

#include <array>
#include <cstddef>
#include <memory>
#include <string_view>

namespace zivazivu {

// QString::fromUtf8, shared with an equal text already read under the
// innermost TextReuse of this thread.
QString textOf(std::string_view utf8);

// Keeps texts while it lives; a nested one leaves the outer one in charge.
class TextReuse : public OutermostScope<TextReuse> {
public:
    // Longer texts (notes, addresses) seldom recur: converted every time.
    static constexpr std::size_t kLongest = 32;

private:
    friend QString textOf(std::string_view utf8);

    // Indexed by a hash of the bytes; a clash replaces, so memory stays
    // bounded however long the list.
    using Table = std::array<QString, 256>;

    QString convert(std::string_view utf8);

    std::unique_ptr<Table> m_kept; // made on the first text
};

} // namespace zivazivu
