// The stand-in servers in process, with the demo family, and the app's
// clients pointed at them and signed in as the demo account acting for Ana.
#pragma once

#include "standin/standin.h"

#include <QObject>
#include <QThread>
#include <QUrl>

#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace zivazivu::bench {

// Points the app's clients at these servers, signed in as the demo account
// acting for Ana.
void signInDemo(const QUrl& appServer, const QUrl& aiServer);

class DemoStandin {
public:
    using StoreChange = std::function<void(standin::JsonStore&)>;

    // Where the servers answer: on the caller's thread, behind its work, or
    // on a thread of their own, as servers in another process would.
    enum class Serving { OnCallerThread, OnOwnThread };

    // `reseed` changes the seeded store before the servers start, while the
    // documents' files are still to be made; every answer waits
    // `answerDelayMs`, as a far server's would. Throws std::runtime_error
    // when the servers cannot start.
    explicit DemoStandin(const StoreChange& reseed = {}, Serving serving = Serving::OnCallerThread,
                         int answerDelayMs = 0);
    ~DemoStandin();
    DemoStandin(const DemoStandin&) = delete;
    DemoStandin& operator=(const DemoStandin&) = delete;

    // Runs `change` on the store where the servers answer, between two
    // requests, and returns once it ran.
    void withStore(const StoreChange& change);

    // One answer as its head was written: when, and its log line (server,
    // method, path, status).
    struct Answer {
        std::chrono::steady_clock::time_point at;
        QByteArray line;
    };
    // The answers written since the last call, and forgets them.
    std::vector<Answer> takeAnswers();

private:
    // Runs `work` on the servers' thread and waits for it, passing on what
    // it threw.
    void onServing(const std::function<void()>& work);

    QThread m_thread;
    QObject m_serving; // lives on the servers' thread
    std::unique_ptr<standin::Standin> m_standin;
    std::mutex m_answersLock;
    std::vector<Answer> m_answers;
};

} // namespace zivazivu::bench
