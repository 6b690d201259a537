// Frame times of a window while `next` asks for each following frame (a
// repaint, a move).
#pragma once

#include "event_loop_wait.h"
#include "frame_stats.h"

#include <QElapsedTimer>
#include <QQuickWindow>

#include <chrono>
#include <cstdio>
#include <functional>
#include <vector>

namespace zivazivu::bench {

// The frame times in ms while `wait` returns, `next` asking for each frame
// and once before the first.
inline std::vector<double>
recordFrames(QQuickWindow& window, const std::function<void()>& next,
             const std::function<void(const std::vector<double>&)>& wait) {
    std::vector<double> times;
    QElapsedTimer clock;
    clock.start();
    qint64 last = clock.nsecsElapsed();
    // The threaded render loop tells of a swap on its own thread: the frame is
    // timed and the next one asked for on the GUI thread, where the scene
    // lives. The connection, and whatever it still has posted, ends with `receiver`.
    QObject receiver;
    QObject::connect(
        &window, &QQuickWindow::frameSwapped, &receiver,
        [&] {
            const qint64 now = clock.nsecsElapsed();
            times.push_back(double(now - last) / 1e6);
            last = now;
            next();
        },
        Qt::QueuedConnection);
    next();
    wait(times);
    return times;
}

// Over `frames` frames; gives up after `timeoutMs`.
inline std::vector<double> frameTimes(QQuickWindow& window, int frames,
                                      const std::function<void()>& next, int timeoutMs = 60'000) {
    return recordFrames(window, next, [&](const std::vector<double>& times) {
        if (!runUntil([&] { return int(times.size()) >= frames; }, timeoutMs))
            std::fprintf(stderr, "only %zu frames came\n", times.size());
    });
}

// Over `duration`, however many frames it takes.
inline std::vector<double> frameTimesOver(QQuickWindow& window, std::chrono::milliseconds duration,
                                          const std::function<void()>& next) {
    return recordFrames(window, next,
                        [&](const std::vector<double>&) { runFor(int(duration.count())); });
}

} // namespace zivazivu::bench
