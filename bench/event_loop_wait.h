// Waiting in a bench runs the real event loop. QTest::qWait and qWaitFor
// sleep up to 10 ms between turns of the loop, so an update request, a
// timer or an answer falling due meanwhile waits, and that wait is timed
// as if the application had spent it.
#pragma once

#include <QEventLoop>
#include <QTimer>

namespace zivazivu::bench {

// Runs the event loop until `done()` holds, checked every millisecond, or
// until `timeoutMs` have passed; whether it holds.
template <class Done> bool runUntil(Done done, int timeoutMs = 5'000) {
    if (done())
        return true;
    QEventLoop loop;
    QTimer check;
    check.setTimerType(Qt::PreciseTimer);
    check.setInterval(1);
    QObject::connect(&check, &QTimer::timeout, &loop, [&] {
        if (done())
            loop.quit();
    });
    QTimer::singleShot(timeoutMs, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    check.start();
    loop.exec();
    return done();
}

// Runs the event loop for `ms`.
inline void runFor(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
}

} // namespace zivazivu::bench
