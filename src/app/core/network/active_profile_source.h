// The active person's id, as the HTTP clients send it in "X-Profile-Id".
// The holder of the active person puts its reader here when it is made;
// until then there is no active person.
#pragma once

#include <QtGlobal>

#include <functional>
#include <optional>

namespace zivazivu::ActiveProfileSource {

using Reader = std::function<std::optional<qint64>()>;

void set(Reader reader);
std::optional<qint64> current();

} // namespace zivazivu::ActiveProfileSource
