// The stand-in servers in process, with the demo family, and the app's
// clients pointed at them and signed in as the demo account acting for Ana.
#pragma once

#include "standin/standin.h"

#include <QUrl>

#include <functional>

namespace zivazivu::bench {

// Points the app's clients at these servers, signed in as the demo account
// acting for Ana.
void signInDemo(const QUrl& appServer, const QUrl& aiServer);

class DemoStandin {
public:
    // `reseed` changes the seeded store before the servers start, while the
    // documents' files are still to be made. Throws std::runtime_error when
    // the servers cannot start.
    explicit DemoStandin(const std::function<void(standin::JsonStore&)>& reseed = {});

    standin::JsonStore& store() { return m_standin.store(); }

private:
    standin::Standin m_standin;
};

} // namespace zivazivu::bench
