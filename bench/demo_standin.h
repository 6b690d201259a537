// The stand-in servers in process, with the demo family, and the app's
// clients pointed at them and signed in as the demo account acting for Ana.
#pragma once

#include "standin/standin.h"

namespace zivazivu::bench {

class DemoStandin {
public:
    // Throws std::runtime_error when the servers cannot start.
    DemoStandin();

private:
    standin::Standin m_standin;
};

} // namespace zivazivu::bench
