// Frame times of a window while `next` asks for each following frame (a
// repaint, a move).
#pragma once

#include "frame_stats.h"

#include <QElapsedTimer>
#include <QQuickWindow>
#include <QTest>

#include <chrono>
#include <cstdio>
#include <functional>
#include <vector>

namespace zivazivu::bench {

// In ms, over `frames` frames; `next` runs once before the first. Gives up
// after `timeoutMs`.
inline std::vector<double> frameTimes(QQuickWindow& window, int frames,
                                      const std::function<void()>& next, int timeoutMs = 60'000) {
    std::vector<double> times;
    QElapsedTimer clock;
    clock.start();
    qint64 last = clock.nsecsElapsed();
    const auto connection = QObject::connect(&window, &QQuickWindow::frameSwapped, [&] {
        const qint64 now = clock.nsecsElapsed();
        times.push_back(double(now - last) / 1e6);
        last = now;
        next();
    });
    next();
    if (!QTest::qWaitFor([&] { return int(times.size()) >= frames; }, timeoutMs))
        std::fprintf(stderr, "only %zu frames came\n", times.size());
    QObject::disconnect(connection);
    return times;
}

// The same over `duration`, however many frames it takes.
inline std::vector<double> frameTimesOver(QQuickWindow& window, std::chrono::milliseconds duration,
                                          const std::function<void()>& next) {
    std::vector<double> times;
    QElapsedTimer clock;
    clock.start();
    qint64 last = clock.nsecsElapsed();
    const auto connection = QObject::connect(&window, &QQuickWindow::frameSwapped, [&] {
        const qint64 now = clock.nsecsElapsed();
        times.push_back(double(now - last) / 1e6);
        last = now;
        next();
    });
    next();
    QTest::qWait(int(duration.count()));
    QObject::disconnect(connection);
    return times;
}

} // namespace zivazivu::bench
