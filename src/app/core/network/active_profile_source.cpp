/*
 * Keeps one process-wide reader and calls it afresh for each question, so no id is stored here.
 */
#include "core/network/active_profile_source.h"

namespace zivazivu::ActiveProfileSource {
namespace {
Reader& slot() {
    static Reader reader;
    return reader;
}
} // namespace

void set(Reader reader) {
    slot() = std::move(reader);
}

std::optional<qint64> current() {
    return slot() ? slot()() : std::nullopt;
}

} // namespace zivazivu::ActiveProfileSource
