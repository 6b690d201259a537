// Whether the window system composites windows, so that a translucent
// window shows what lies behind it.
#pragma once

namespace zivazivu::host {

bool hasCompositor();

} // namespace zivazivu::host
