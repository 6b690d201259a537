// The stand-in servers in process, with the demo family, and the app's
// clients pointed at them and signed in as the demo account acting for Ana.
#pragma once

#include "standin/standin.h"

#include <QUrl>

namespace zivazivu::bench {

// Points the app's clients at these servers, signed in as the demo account
// acting for Ana.
void signInDemo(const QUrl& appServer, const QUrl& aiServer);

class DemoStandin {
public:
    // Throws std::runtime_error when the servers cannot start.
    DemoStandin();

private:
    standin::Standin m_standin;
};

} // namespace zivazivu::bench
